// Using the skill bar by touch, for tests and tools.
#pragma once

#include "harness/Game.h"

namespace harness {

/// Prepares the save with a bullet, super weapon or skill at level 1, and coins for its uses. A bullet is selected.
void Unlock(int id);
/// With the bar showing: scrolls to the cell, buys a use and fires it.
void BuyAndUse(Game& game, int id);

} // namespace harness
