/*
 * Converts dates to and from stored text; reading tells a missing key, which is silent, from
 * malformed text, which logs a warning, though both return nullopt.
 */
#include "game/progress/StoredDate.h"

#include "engine/core/Log.h"
#include "engine/services/Store.h"

using namespace engine;

std::optional<DateTime> ReadStoredDate(std::string_view key) {
    if (!Store::Has(key)) return std::nullopt;
    const auto moment = DateTime::ParseTicks(Store::GetString(key));
    if (!moment) Log::Warning("The stored \"{}\" is not a tick count; using the default", key);
    return moment;
}

void WriteStoredDate(std::string_view key, DateTime moment) {
    Store::SetString(key, std::to_string(moment.ticks));
}
