#pragma once

#include "engine/services/DateTime.h"

namespace platform {

/// The computer's clock and time zone.
class SystemClock final : public engine::Clock {
public:
    engine::DateTime Utc() const override;
    engine::DateTime Local() const override;
    double Uptime() const override;
};

} // namespace platform
