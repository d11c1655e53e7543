#include "platform/desktop/SystemClock.h"

#include <chrono>
#include <ctime>

namespace platform {

using engine::DateTime;

DateTime SystemClock::Utc() const {
    using Ticks = std::chrono::duration<std::int64_t, std::ratio<1, DateTime::TicksPerSecond>>;
    const auto sinceEpoch = std::chrono::duration_cast<Ticks>(std::chrono::system_clock::now().time_since_epoch());
    return {DateTime::From(1970, 1, 1).ticks + sinceEpoch.count()};
}

DateTime SystemClock::Local() const {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    return Utc().AddSeconds(static_cast<double>(local.tm_gmtoff));
}

// The boot clock, unlike the monotonic one, goes on counting while the computer is suspended.
double SystemClock::Uptime() const {
    timespec now{};
    clock_gettime(CLOCK_BOOTTIME, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) / 1e9;
}

} // namespace platform
