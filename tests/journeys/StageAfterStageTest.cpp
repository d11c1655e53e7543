/*
 * Flies twelve stages in one run with the autopilot, upgrades at level 5 and healing on, and stops
 * at the first stage that does not end within its limit.
 */
#include "game/gameplay/hero/QuilloPlane.h"
#include "game/gameplay/stage/LevelGenerator.h"
#include "harness/Autopilot.h"
#include "harness/Flight.h"
#include "support/GameTest.h"

namespace {

using StageAfterStage = GameTest;

TEST_F(StageAfterStage, TwelveStagesAreClearedByTouchAlone) {
    harness::SetUpgradeLevels(5);
    harness::OpenStage(game);
    harness::Autopilot pilot(game);
    pilot.heals = true;

    for (int stage = 1; stage <= 12; ++stage) {
        ASSERT_TRUE(pilot.FlyUntil([&] { return LevelGenerator::currentStage > stage; }, 400))
            << "stuck in stage " << stage;
    }
    // Leaving stage 12 puts the run in stage 13.
    EXPECT_EQ(LevelGenerator::GetCurrentMaxStage(), 13);
    EXPECT_EQ(QuilloPlane::state.numberOfKills, 0);
}

} // namespace
