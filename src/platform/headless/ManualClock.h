#pragma once

#include "engine/services/DateTime.h"

namespace platform {

/// A device clock that moves only when it is told to. Setting `now` is the player setting the date and time.
class ManualClock final : public engine::Clock {
public:
    engine::DateTime Utc() const override { return now; }
    engine::DateTime Local() const override { return now; }
    double Uptime() const override { return uptime; }

    /// Lets time pass, as it does while the game runs or the device sleeps.
    void Advance(double seconds) {
        now = now.AddSeconds(seconds);
        uptime += seconds;
    }

    engine::DateTime now = engine::DateTime::From(2026, 3, 2, 12); ///< a Monday noon
    double uptime = 0;
};

} // namespace platform
