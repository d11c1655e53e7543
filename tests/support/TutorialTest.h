/*
 * Lets tests play the tutorial in short steps: TakeOff opens it and starts the flight, FlyTo hands
 * the controls to the autopilot, and Tap and Reaches act on widgets and wait for scenes. Clock and
 * Boss search for live objects at the moment of the call, so they follow TakeOff.
 */
#pragma once

#include "game/progress/HeroRecords.h"
#include "game/tutorial/TutorialEvents.h"
#include "game/tutorial/foes/Tut_BossPlane.h"
#include "game/tutorial/hero/Tut_PlaneManager.h"
#include "game/tutorial/hero/Tut_QuilloPlane.h"
#include "harness/BossFight.h"
#include "harness/Flight.h"
#include "harness/Tutorial.h"
#include "harness/Widgets.h"
#include "support/GameTest.h"

/// A test in the real tutorial.
class TutorialTest : public GameTest {
protected:
    using Lesson = TutorialEvents::Lesson;
    using GameTest::GameTest;

    /// Leaves the finger down.
    void TakeOff() {
        harness::OpenTutorial(game);
        harness::StartFlight(game);
    }
    void FlyTo(float second) { harness::FlyToSecond(autopilot, second); }
    // Dereferences the result at once, so a TutorialEvents must exist by then.
    static float Clock() { return Scenes::FindByType<TutorialEvents>()->timeElapsed; }
    static Handle<Tut_BossPlane> Boss() { return Scenes::FindByType<Tut_BossPlane>(); }

    /// Lifts the finger first.
    void Tap(std::string_view path) {
        game.Release();
        harness::TapWidget(game, path);
    }
    bool Reaches(std::string_view scene, float seconds) {
        return game.RunUntil([scene] { return Scenes::ActiveName() == scene; }, seconds);
    }

    harness::Autopilot autopilot{game};
    // Refers to the static state itself, not a copy, so a change made here outlives the test
    // object.
    HeroState& hero = Tut_QuilloPlane::state;
};
