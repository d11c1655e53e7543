#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

/// A moment, as ticks of 100 ns since 1 January of the year 1.
struct DateTime {
    static constexpr std::int64_t TicksPerSecond = 10'000'000;
    static constexpr std::int64_t TicksPerDay = TicksPerSecond * 86'400;
    static constexpr std::int64_t MaxTicks = TicksPerDay * 3'652'059 - 1; ///< the end of the year 9999

    /// The device's local time.
    static DateTime Now();
    static DateTime UtcNow();
    static DateTime From(int year, int month, int day, int hour = 0, int minute = 0, int second = 0);
    /// These read what ToString, DateString and `std::to_string(ticks)` write, and nothing else.
    static std::optional<DateTime> Parse(std::string_view text);
    static std::optional<DateTime> ParseTicks(std::string_view text);

    /// Midnight at the start of the same day.
    DateTime Date() const { return {ticks - ticks % TicksPerDay}; }
    /// Whole days since the year 1, for counting calendar days between two dates.
    int DayNumber() const { return static_cast<int>(ticks / TicksPerDay); }
    /// 0 is Sunday.
    int DayOfWeek() const { return (DayNumber() + 1) % 7; }
    int Year() const;
    int Month() const;
    int Day() const;
    int Hour() const { return static_cast<int>(ticks % TicksPerDay / TicksPerSecond / 3600); }

    /// The result is held between the years 1 and 9999.
    DateTime AddSeconds(double seconds) const;
    DateTime AddDays(double days) const { return AddSeconds(days * 86'400); }
    double SecondsSince(DateTime earlier) const { return static_cast<double>(ticks - earlier.ticks) / TicksPerSecond; }

    /// "2026-03-09 14:05:00" and "2026-03-09".
    std::string ToString() const;
    std::string DateString() const;

    auto operator<=>(const DateTime&) const = default;

    std::int64_t ticks = 0;
};

/// The seam to the device's clock.
class Clock {
public:
    virtual ~Clock() = default;
    virtual DateTime Utc() const = 0;
    virtual DateTime Local() const = 0;
    /// Seconds from an arbitrary start, on a clock that runs on while the device sleeps and that setting the date and
    /// time does not move.
    virtual double Uptime() const = 0;
};

} // namespace engine
