#pragma once

#include "game/core/Prelude.h"

/// How many objects of that name are in play.
inline int Count(std::string_view name) {
    int count = 0;
    for (const Handle<Object>& root : Scenes::AllRoots()) {
        root->Walk([&](const Object& each) { count += each.name == name && each.IsActive() ? 1 : 0; });
    }
    return count;
}
