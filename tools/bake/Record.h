#pragma once

#include <nlohmann/json.hpp>

#include "bake/Files.h"

namespace bake {

/// The JSON object that an earlier bake left in `file`, or an empty one if that is missing or damaged.
inline nlohmann::json ReadRecord(const Path& file) {
    if (std::filesystem::exists(file)) {
        nlohmann::json record = nlohmann::json::parse(ReadFile(file), nullptr, false);
        if (record.is_object()) return record;
    }
    return nlohmann::json::object();
}

} // namespace bake
