/*
 * Pictures the hero in flight, the screens that open during a flight, and the plane's skins and
 * gun levels. Fly sets up the common state, and the other helpers build on it: Hurt adds damage,
 * Crash makes it fatal, and AddAfterTap goes one button further than a given helper. Saved values
 * and the chosen skin are set before the stage opens, whereas the score is added once the hero
 * exists.
 */
#include "Shots.h"
#include "game/gameplay/hero/QuilloPlane.h"
#include "game/gameplay/hud/PopUpHandler.h"
#include "game/progress/skins/ShipSelector.h"
#include "harness/Flight.h"
#include "harness/Widgets.h"

namespace {

using harness::Game;

/// The hero alone over the woods, with the clouds gone.
void Fly(Game& game, int level = 1) {
    harness::SetUpgradeLevels(level);
    Store::SetInt("CURRENT_DIAMOND", 75);
    Store::SetInt("HIGHSCORE", 12400);
    harness::OpenStage(game);
    harness::ClearSkies();
    harness::StartFlight(game);
    game.Run(2);
    QuilloPlane::Instance()->AddScore(2485);
}

void ShowPickUps(Game& game) {
    Fly(game);
    const Vec3 hero = QuilloPlane::Instance()->object->Position();
    // Five kinds spaced 4.5 apart run from -9 to 9, which centres the row on the hero. The star
    // holders sit 5 below the power-ups.
    float x = -9;
    for (const char* kind : {"Health", "Armor", "Shield", "Magnet", "DoubleStars"}) {
        Resources::Load(fmt::format("Collectables/PowerUp_{}", kind))->Instantiate(hero + Vec3(x, 20, 0));
        Resources::Load("StarHolder")->Instantiate(hero + Vec3(x, 15, 0));
        x += 4.5f;
    }
    QuilloPlane::Instance()->ActivateShield();
    QuilloPlane::Instance()->ActivateMagnet();
    QuilloPlane::Instance()->ActivateDoubleStars();
    game.Run(0.7f);
}

void Pause(Game& game) {
    Fly(game);
    // The pointer is let go first, so that the tap on the button is a press of its own.
    game.Release();
    harness::TapWidget(game, "PauseButton");
    game.Run(0.5f);
}

void Hurt(Game& game, int damage, float seconds) {
    Fly(game);
    QuilloPlane::Instance()->TakeDamage(damage);
    game.Run(seconds);
}

void Crash(Game& game) {
    // The damage is meant to exceed any health the hero has, and the wait gives the next screen
    // time to come up.
    Hurt(game, 9999, 1.5f);
    game.Release();
}

/// Adds a shot of what follows a tap on a button of the screen that `before` brings up.
void AddAfterTap(dev::Shots& shots, const char* name, void (*before)(Game&), const char* button) {
    // Captures by value keep the function and the button name after this call returns. The button
    // is held as a bare pointer, so pass a string literal.
    shots.push_back({name, [=](Game& game) {
                         before(game);
                         harness::TapWidget(game, button);
                         game.Run(1.2f);
                     }});
}

void AddScreens(dev::Shots& shots) {
    shots.push_back({"screen-stage-start", [](Game& game) { harness::OpenStage(game); }});
    shots.push_back({"screen-hud-pick-ups", ShowPickUps});
    shots.push_back({"screen-hud-danger", [](Game& game) { Hurt(game, 1320, 0.4f); }});
    shots.push_back({"screen-slow-motion", [](Game& game) {
                         Fly(game);
                         game.Release();
                         game.Run(0.5f);
                     }});
    shots.push_back({"screen-pause", Pause});
    AddAfterTap(shots, "screen-quit-confirmation", Pause, "HomeButton");
    shots.push_back({"screen-keep-playing", Crash});
    AddAfterTap(shots, "screen-game-over", Crash, "NoThanksButton");
    shots.push_back({"screen-no-video", [](Game& game) {
                         Crash(game);
                         // The order matters: the last call passes false, and that is the state
                         // pictured.
                         for (const bool available : {true, false})
                             PopUpHandler::Instance()->IsKeepPlayingVideoAvailable(available);
                         game.Run(0.5f);
                     }});
}

void AddPlanes(dev::Shots& shots) {
    shots.push_back({"hero-crash", [](Game& game) { Hurt(game, 9999, 0.2f); }});
    for (int skin = 0; skin < std::ssize(ShipSelector::shipPrices); ++skin) {
        shots.push_back({fmt::format("hero-skin-{}", skin), [skin](Game& game) {
                             // A static value that must be set before Fly opens the stage.
                             ShipSelector::selectedShip = skin;
                             Fly(game);
                         }});
    }
    // Takes its range from the health table, so a level added there gets a shot as well. The
    // number is padded to two digits, 3 becoming 03, to keep the names in order when sorted.
    for (int level = 0; level < std::ssize(QuilloPlane::healthValues); ++level) {
        shots.push_back({fmt::format("hero-guns-{:02}", level), [level](Game& game) { Fly(game, level); }});
    }
}

const dev::ShotSet screens(AddScreens), planes(AddPlanes);

} // namespace
