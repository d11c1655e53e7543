#pragma once

#include "engine/scene/Object.h"

/// Many of the stage's rules tell objects apart by a word in their name.
inline bool NameContains(const engine::Object& object, std::string_view word) {
    return object.name.find(word) != std::string::npos;
}
