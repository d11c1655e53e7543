/*
 * Pictures the skill shop, the skill bar, and one shot for each bullet and skill id. Unlocking
 * comes before the stage opens in each case, and the flight starts after that.
 */
#include "harness/Skills.h"

#include "Shots.h"
#include "game/progress/upgrades/UpgradeDefinition.h"
#include "harness/Flight.h"

namespace {

using namespace harness;

void OpenShop(Game& game) {
    for (const int id : {10, 11, 27, 28}) Unlock(id);
    OpenStage(game);
}

void ShowBar(Game& game) {
    OpenShop(game);
    StartFlight(game);
    game.Run(4);
    game.Release();
    game.Run(0.5f);
}

void ShowSkill(Game& game, int id) {
    Unlock(id);
    OpenStage(game);
    StartFlight(game);
    game.Run(7);
    // The pointer is released before the skill is bought and used, so that the taps do not clash
    // with steering.
    game.Release();
    BuyAndUse(game, id);
    game.Run(2.1f);
}

void ShowBullet(Game& game, int id) {
    SetUpgradeLevels(10);
    Unlock(id);
    OpenStage(game);
    StartFlight(game);
    game.Run(4.1f);
}

const dev::ShotSet skills([](dev::Shots& shots) {
    shots.push_back({"screen-skill-shop", OpenShop});
    shots.push_back({"screen-skill-bar", ShowBar});
    // Relies on bullet ids coming directly before skill ids in one unbroken range; the first skill
    // id is where the names and the helper change.
    for (int id = UpgradeDefinition::FirstBulletId; id <= UpgradeDefinition::LastSkillId; ++id) {
        const bool isSkill = id >= UpgradeDefinition::FirstSkillId;
        shots.push_back({fmt::format("{}-{}", isSkill ? "skill" : "weapon-bullet", id),
                         [=](Game& game) { isSkill ? ShowSkill(game, id) : ShowBullet(game, id); }});
    }
});

} // namespace
