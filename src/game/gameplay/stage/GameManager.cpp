/*
 * Registers the stage's scroller and exposes its movement switch as a static.
 */
#include "game/gameplay/stage/GameManager.h"

namespace {

const Registered<GameManager> registered;

} // namespace

void GameManager::Describe(TypeInfo<GameManager>& type) {
    type.Inherit<WorldScroller>();
    type.Static(canMove);
}
