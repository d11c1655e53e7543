/*
 * Pictures the hangar and the screens near it by replaying taps from the home view. A Visit holds
 * the taps, an optional change to the saved data and the wait before the picture. Show writes a
 * common saved state, applies that change, opens the home view and then taps its way through. The
 * map scene is opened directly and needs none of this.
 */
#include "Shots.h"
#include "engine/services/DateTime.h"
#include "game/progress/HeroRecords.h"
#include "harness/Menus.h"
#include "harness/Widgets.h"

namespace {

struct Visit {
    std::string name;
    std::vector<std::string> taps;
    // The empty default lets Show call it without a check.
    std::function<void()> prepare = [] {};
    float seconds = 0.35f; ///< after the last tap
};

void PrepareStreak() {
    // The date is worked out when the shot runs, so it stays one day back.
    Store::SetString("VremeQuit", DateTime::Now().AddDays(-1).ToString());
    Store::SetInt("LevelReward", 5);
}

void Show(harness::Game& game, const Visit& visit) {
    HeroStateRecord{.stars = 1850}.Write();
    UpgradeLevelsRecord{.health = 10, .armor = 4, .mainGun = 1, .wingGun = 4, .sideGun = 1, .laser = 1}.Write();
    harness::SaveReturningPlayer();
    Store::SetInt("TutorialCompleted", 2);
    // Comes after the common records so that it can overwrite them, and before the home view opens
    // on the saved data.
    visit.prepare();
    harness::OpenHome(game);
    game.Run(2);
    for (const std::string& path : visit.taps) harness::TapWidget(game, path);
    game.Run(visit.seconds);
}

const dev::ShotSet classic([](dev::Shots& shots) {
    const std::vector<Visit> visits{
        {"hangar", {"ButtonShop"}},
        {"hangar-explanation", {"ButtonShop", "UpgradeMainGunButton"}},
        {"hangar-refit",
         {"ButtonShop", "UpgradeMainGunButton", "ExplanationPopUp/AnimationHolder/Body/Panel/BuyButton"},
         [] { UpgradeLevelsRecord{.armor = 8, .mainGun = 3}.Write(); }},
        {"hangar-mentor", {"ButtonShop"}, [] { Store::SetInt("TutorialCompleted", 1); }, 4.5f},
        {"hangar-free-stars", {"ButtonShop", "ButtonFreeStars"}},
        {"hangar-checkpoints", {"ButtonShop", "ButtonCheckpoints"}},
        {"hangar-rate", {"ButtonShop", "ButtonRate", "Rating/StarsHolder/Button4"}},
        {"hangar-streak", {}, PrepareStreak},
        {"hangar-streak-prize", {"Panel/CollectButton"}, PrepareStreak},
        {"sixth-launch", {}, [] { Store::SetInt("appStartedNumber", 6); }},
    };
    shots.push_back({"screen-map-scene", [](harness::Game& game) {
                         game.Open("MapScene");
                         game.Run(2);
                     }});
    for (const Visit& visit : visits) {
        // The visit is captured by value, since the list is gone once this callback returns.
        shots.push_back({"screen-" + visit.name, [visit](harness::Game& game) { Show(game, visit); }});
    }
});

} // namespace
