#pragma once

#include "engine/services/DateTime.h"

namespace platform {

/// A device clock that moves only when it is told to.
class ManualClock final : public engine::Clock {
public:
    engine::DateTime Utc() const override { return now; }
    engine::DateTime Local() const override { return now; }

    void Advance(double seconds) { now = now.AddSeconds(seconds); }

    engine::DateTime now = engine::DateTime::From(2026, 3, 2, 12); ///< a Monday noon
};

} // namespace platform
