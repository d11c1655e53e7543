/*
 * Holds the scene indices from which the next stage is drawn, each taken out as it is used.
 */
#include "game/gameplay/stage/SceneBag.h"

#include "game/core/Prelude.h"

namespace {

constexpr int LastLevel = 7;

} // namespace

void SceneBag::Refill() {
    if (levels && !levels->empty()) return;
    const bool isNew = !levels;
    // A new bag gets 2 to 7. A later one gets 1 to 7 without the open scene, so with scene 4 open
    // it holds six.
    const int minimalLevel = isNew ? 2 : 1;
    levels.emplace();
    for (int index = minimalLevel; index <= LastLevel; ++index) {
        if (isNew || index != Scenes::ActiveIndex()) levels->push_back(index);
    }
}

int SceneBag::Draw() {
    Refill();
    const auto drawn = levels->begin() + Random::Range(0, static_cast<int>(levels->size()));
    const int index = *drawn;
    levels->erase(drawn);
    return index;
}
