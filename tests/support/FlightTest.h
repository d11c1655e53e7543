#pragma once

#include "engine/render/Camera.h"
#include "game/gameplay/hero/PlaneManager.h"
#include "game/gameplay/hero/QuilloPlane.h"
#include "game/gameplay/hud/PopUpHandler.h"
#include "game/gameplay/stage/GameManager.h"
#include "game/gameplay/stage/LevelGenerator.h"
#include "game/progress/CurrencyManager.h"
#include "harness/Flight.h"
#include "harness/Widgets.h"
#include "support/GameTest.h"

/// A test in a real stage with nothing else in the air.
class FlightTest : public GameTest {
protected:
    /// A place on the screen where there is no widget.
    static constexpr Vec2 Playfield{360, 240};

    void Open(int stage = 1) {
        harness::OpenStage(game, stage);
        harness::ClearSkies();
    }
    /// Leaves the finger down.
    void TakeOff(int stage = 1) {
        Open(stage);
        harness::StartFlight(game);
    }

    static Handle<QuilloPlane> Plane() { return QuilloPlane::Instance(); }
    static Handle<PlaneManager> Controller() { return PlaneManager::Instance(); }
    static Handle<CurrencyManager> Wallet() { return CurrencyManager::Instance(); }
    /// Where the hero is, from the middle of the stage's part that is in view.
    static Vec2 Place() { return Plane()->object->LocalPosition(); }

    /// Drops a template near the hero and gives him a moment to touch it.
    Handle<Object> Drop(std::string_view path, Vec2 offset = {0, 1}) {
        const Handle<Object> dropped =
            Resources::Load(path)->Instantiate(Plane()->object->Position() + Vec3(offset, 0));
        game.Step(3);
        return dropped;
    }

    void Crash() {
        Plane()->TakeDamage(99'999);
        game.Release();
    }

    /// Whether time runs normally and the plane answers a finger that comes down on the playfield.
    bool TouchFlies() {
        game.Release();
        const float side = Place().x > 0 ? -1 : 1;
        game.Press(Playfield);
        game.Run(0.3f);
        game.MoveTo(Playfield + Vec2(side * 250, 0));
        game.Run(0.5f);
        return Time::Scale() == 1 && Place().x * side > 2;
    }

    HeroState& hero = QuilloPlane::state;
};
