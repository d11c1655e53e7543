/*
 * Pictures the tutorial along its timeline, then its lessons, super weapons, shop and pop-ups.
 * FlyTo does the common work: it opens the tutorial and lets an autopilot fly to a given second.
 * The shots then release the pointer, tap or run on by themselves. Because they depend on fixed
 * seconds, a change to the tutorial's timing means going through these numbers again.
 */
#include "harness/Tutorial.h"

#include "Shots.h"
#include "game/bosses/BossBody.h"
#include "game/gameplay/hud/StagePopUps.h"
#include "game/progress/HeroRecords.h"
#include "harness/BossFight.h"
#include "harness/Widgets.h"

namespace {

using harness::Game;

void FlyTo(Game& game, float second) {
    harness::OpenTutorial(game);
    // Lives only as long as this call, so whatever a shot does afterwards runs without its
    // steering.
    harness::Autopilot autopilot(game);
    // Healing is off for targets from second 96 on, and for the whole flight, not just its end.
    // Among the moments below this affects those at 96.2, 99.3 and 100.7.
    autopilot.heals = second < 96;
    harness::FlyToSecond(autopilot, second);
}

// Has to run before the tutorial opens, as both callers do, so that the shop starts with these
// weapons.
void SaveHangarWeapons() {
    HeroStateRecord{.stars = 170, .laser = 2}.Write();
    UpgradeLevelsRecord{.laser = 1, .tesla = 1, .blades = 1, .bomb = 1}.Write();
}

void AddTimeline(dev::Shots& shots) {
    constexpr auto Moments = std::to_array<std::pair<const char*, float>>({
        {"tutorial-flying", 4.8f},
        {"tutorial-first-wave", 7},
        {"tutorial-stars", 18.8f},
        {"tutorial-release", 25.5f},
        {"tutorial-hangar", 39.2f},
        {"boss-tutorial-warning", 49.2f},
        {"boss-tutorial-taunt", 58.2f},
        {"boss-tutorial-answer", 61.6f},
        {"boss-tutorial-fight", 71.6f},
        {"boss-tutorial-last-words", 96.2f},
        {"boss-tutorial-secret-weapon", 99.3f},
        {"boss-tutorial-blast", 100.7f},
    });
    // The pair is copied into the function because the table is local; its name still points to a
    // string literal.
    for (const auto& moment : Moments)
        shots.push_back({moment.first, [moment](Game& game) { FlyTo(game, moment.second); }});
}

void AddLesson(dev::Shots& shots) {
    shots.push_back({"tutorial-start", harness::OpenTutorial});
    shots.push_back({"tutorial-lesson-lifted", [](Game& game) {
                         // Reaches the release lesson and obeys it, then waits for what follows.
                         FlyTo(game, 25.5f);
                         game.Release();
                         game.Run(2.3f);
                     }});
    shots.push_back({"tutorial-lesson-forced", [](Game& game) {
                         // The counterpart to the lifted lesson: no release is sent, and the game
                         // runs on from 29.9 to about 35.3 seconds.
                         FlyTo(game, 29.9f);
                         game.Run(5.4f);
                     }});
}

void AddWeapons(dev::Shots& shots) {
    for (const auto& weapon : {std::pair{"weapon-super-tesla", "Tesla"},
                               {"weapon-super-laser", "Laser"},
                               {"weapon-super-blades", "Blades"},
                               {"weapon-super-bomb", "Bomb"}}) {
        shots.push_back({weapon.first, [weapon](Game& game) {
                             FlyTo(game, 25);
                             game.Release();
                             // The hero is let go first, then the weapon's own use button is
                             // tapped. The short wait catches the weapon while it is still at
                             // work.
                             harness::TapWidget(game, harness::ShopButton(weapon.second, "ButtonUse"));
                             game.Run(0.45f);
                         }});
    }
}

void AddScreens(dev::Shots& shots) {
    shots.push_back({"tutorial-shop-at-start", [](Game& game) {
                         SaveHangarWeapons();
                         harness::OpenTutorial(game);
                     }});
    shots.push_back({"tutorial-shop", [](Game& game) {
                         SaveHangarWeapons();
                         FlyTo(game, 4.5f);
                         game.Release();
                         game.Run(1);
                     }});
    for (const auto& screen : {std::pair{"tutorial-pause", "ShowPauseScreen"},
                               {"tutorial-keep-playing", "ShowKeepPlayingScreen"},
                               {"tutorial-game-over", "ShowGameOverScreen"}}) {
        shots.push_back({screen.first, [screen](Game& game) {
                             FlyTo(game, 10);
                             // Sends the message straight to the pop-ups, so the screen opens
                             // without the flight having to lead to it.
                             StagePopUps::Instance()->object->Send(screen.second);
                             game.Run(2);
                         }});
    }
    shots.push_back({"tutorial-stage-clear", [](Game& game) {
                         // The boss must already be in the scene at this second, since it is
                         // looked up and dereferenced right after.
                         FlyTo(game, 69);
                         const auto boss = Scenes::FindByType<BossBody>();
                         harness::ReachMainGun(game, *boss);
                         harness::ShootDownWave(game, *boss);
                         game.Run(11.2f);
                     }});
}

const dev::ShotSet tutorial([](dev::Shots& shots) {
    AddTimeline(shots);
    AddLesson(shots);
    AddWeapons(shots);
    AddScreens(shots);
});

} // namespace
