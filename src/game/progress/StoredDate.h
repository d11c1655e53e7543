// Moments in the store, kept as tick counts in decimal text.
#pragma once

#include <optional>
#include <string_view>

#include "engine/services/DateTime.h"

/// Nothing when the key is missing or, with a warning, malformed.
std::optional<engine::DateTime> ReadStoredDate(std::string_view key);
void WriteStoredDate(std::string_view key, engine::DateTime moment);
