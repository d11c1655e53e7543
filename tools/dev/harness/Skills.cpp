/*
 * Prepares the save for one upgrade and uses it through the skill bar. Both functions look up the
 * upgrade's key in the content by its id: Unlock derives store keys from it, BuyAndUse the path of
 * the cell.
 */
#include "harness/Skills.h"

#include "engine/resources/Content.h"
#include "game/progress/CurrencyManager.h"
#include "game/progress/upgrades/UpgradeDefinition.h"
#include "harness/Widgets.h"

namespace harness {
namespace {

/// Straight from the content, since no manager need exist yet.
UpgradeDefinition Definition(int id) {
    return {.Id = id, .Key = Content::Current().File("lib/upgrades.lua")["all"].At(id)["Key"].AsText()};
}

} // namespace

void Unlock(int id) {
    const UpgradeDefinition definition = Definition(id);
    Store::SetInt(definition.LevelKey(), 1);
    Store::SetInt(definition.UnlockKey(), 1);
    // Sets the balance to 1000, whatever it was before.
    Store::SetInt(CurrencyManager::COIN_KEY, 1000);
    if (definition.IsBullet()) Store::SetInt("SELECTED_BULLET", id);
}

void BuyAndUse(Game& game, int id) {
    const std::string cell = "Cells/Content/" + Definition(id).Key;
    game.Run(0.3f);
    // The search goes to the right only and ends after ten taps. If the cell is still out of reach
    // then, the next TapWidget waits for it and throws.
    for (int taps = 0; taps < 10 && !CanTap(cell + "/Buy"); ++taps) TapWidget(game, "SkillBar/Right");
    TapWidget(game, cell + "/Buy");
    TapWidget(game, cell + "/UseButtons/Use");
}

} // namespace harness
