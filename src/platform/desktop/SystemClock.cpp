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

} // namespace platform
