/*
 * Converts between a tick count, calendar fields and text, with the current time taken from the
 * host's clock. Calendar work goes through a day number counted from 1 January of the year 1,
 * which std::chrono turns into year, month and day. Parsing builds a moment from fixed text
 * positions and then relies on the formatting methods to confirm it.
 */
#include "engine/services/DateTime.h"

#include <algorithm>
#include <charconv>
#include <chrono>
#include <cmath>

#include "engine/scene/World.h"

namespace engine {
namespace {

using namespace std::chrono;

constexpr sys_days FirstDay = year(1) / January / 1;

year_month_day Calendar(const DateTime& moment) {
    return FirstDay + days(moment.DayNumber());
}

template <class Number>
std::optional<Number> ParseWhole(std::string_view text) {
    // The whole text must be a number: "12a" stops before the end and gives nothing, as does an
    // empty text.
    Number number = 0;
    const auto [end, error] = std::from_chars(text.begin(), text.end(), number);
    return error == std::errc() && end == text.end() ? std::optional(number) : std::nullopt;
}

} // namespace

DateTime DateTime::Now() {
    return World::Current().platform.Get<Clock>().Local();
}

DateTime DateTime::UtcNow() {
    return World::Current().platform.Get<Clock>().Utc();
}

DateTime DateTime::From(int year, int month, int day, int hour, int minute, int second) {
    // A day past the end of its month runs on into the next, so 30 February 2026 becomes 2 March.
    // Parse depends on this to notice such dates.
    const sys_days date = std::chrono::year(year) / month / day;
    return {(date - FirstDay).count() * TicksPerDay + ((hour * 60 + minute) * 60 + second) * TicksPerSecond};
}

std::optional<DateTime> DateTime::Parse(std::string_view text) {
    const auto part = [text](std::size_t start, std::size_t length) {
        return start < text.size() ? ParseWhole<int>(text.substr(start, length)).value_or(0) : 0;
    };
    // A text with the date alone leaves the three time parts at 0 and is then matched by
    // DateString. "2026-02-30" is written back as "2026-03-02", matches neither form and is
    // refused.
    const DateTime moment = From(part(0, 4), part(5, 2), part(8, 2), part(11, 2), part(14, 2), part(17, 2));
    // Writing it out again rejects every malformed or impossible date at once.
    const bool sound = moment.ticks >= 0 && (moment.ToString() == text || moment.DateString() == text);
    return sound ? std::optional(moment) : std::nullopt;
}

std::optional<DateTime> DateTime::ParseTicks(std::string_view text) {
    // Unreadable text becomes -1, which the range check below refuses along with real negatives.
    const std::int64_t ticks = ParseWhole<std::int64_t>(text).value_or(-1);
    return ticks >= 0 && ticks <= MaxTicks ? std::optional(DateTime{ticks}) : std::nullopt;
}

int DateTime::Year() const {
    return static_cast<int>(Calendar(*this).year());
}

int DateTime::Month() const {
    return static_cast<int>(static_cast<unsigned>(Calendar(*this).month()));
}

int DateTime::Day() const {
    return static_cast<int>(static_cast<unsigned>(Calendar(*this).day()));
}

DateTime DateTime::AddSeconds(double seconds) const {
    const auto limit = static_cast<double>(MaxTicks);
    // Clamped while still a double, because llround has no defined result beyond the 64-bit range.
    // With the step held to MaxTicks either way, adding it to a valid tick count cannot overflow
    // either.
    const std::int64_t step = std::llround(std::clamp(seconds * TicksPerSecond, -limit, limit));
    return {std::clamp<std::int64_t>(ticks + step, 0, MaxTicks)};
}

std::string DateTime::ToString() const {
    // Counts from the year 1, not from midnight. Days are whole numbers of minutes and hours, so
    // the remainders below still give the time of day.
    const std::int64_t second = ticks / TicksPerSecond;
    return fmt::format("{} {:02}:{:02}:{:02}", DateString(), Hour(), second / 60 % 60, second % 60);
}

std::string DateTime::DateString() const {
    return fmt::format("{:04}-{:02}-{:02}", Year(), Month(), Day());
}

} // namespace engine
