/*
 * Checks the bosses from their arrival to the handover to the next stage, for each kind and level.
 * A fight is reached through Meet(), which sets the boss that the helpers work on. ShootDownWave()
 * then clears the parts that are armed at the time, and ReachMainGun() goes ahead to the last
 * wave. TimeUntil() gives the seconds until a condition holds, counted from the call, so waits in
 * a row measure one stretch after another. Health scaling is checked on its own, without a game.
 */
#include <numeric>

#include "engine/physics/Collider.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Image.h"
#include "game/bosses/BossRules.h"
#include "game/bosses/BossTest.h"
#include "game/gameplay/hud/PopUpHandler.h"
#include "game/gameplay/stage/GameManager.h"
#include "game/gameplay/stage/LevelGenerator.h"
#include "harness/Widgets.h"

namespace {

TEST(HealthScaling, FollowsTheHerosGunAndGrowsAfterTheNinthStage) {
    struct Case {
        int stage, gunLevel, part, mainGun;
    };
    // A part has 1300 + 200 less 20 for each gun level, so 1400 at level 5; the main gun takes one
    // and a half times the base, 1950 + 500 - 100 = 2350. After stage nine the base grows with
    // stage / 9: at stage 10 it is 1444.4, giving 1644 for a part, and 2166.7 for the main gun,
    // giving 2666. Fractions are dropped.
    for (const Case& each : {Case{4, 5, 1400, 2350}, {9, 0, 1500, 2450}, {10, 0, 1644, 2666}, {12, 5, 1833, 3000}}) {
        const HealthScaling scaling{-20, 1300, each.gunLevel, each.stage};
        EXPECT_EQ(scaling.Part(200), each.part) << "stage " << each.stage;
        EXPECT_EQ(scaling.MainGun(500), each.mainGun) << "stage " << each.stage;
        // A part with no health of its own gets none from the scaling.
        EXPECT_EQ(scaling.Part(0), 0);
    }
}

struct Template {
    int kind, level;
    // How many parts are armed in each wave, in order.
    std::array<int, 3> waves;
};

class EachBoss : public BossTest, public testing::WithParamInterface<Template> {};

// After the ninth stage, so that every path of the repainting is walked too.
TEST_P(EachBoss, IsRepaintedAndFallsInThreeWavesThatAddUpToItsBar) {
    Meet(LastDesignedStage + GetParam().kind, GetParam().level);
    // The parts are collected before the fight, since the final check needs those that were shot
    // down in between.
    const auto parts = boss->object->GetAllInChildren<BossPart>();
    EXPECT_EQ(boss->healthStart,
              std::accumulate(parts.begin(), parts.end(), 0, [](int sum, auto part) { return sum + part->health; }));

    std::vector<Color> coats;
    for (const Handle<SpriteRenderer>& sprite : boss->object->GetAllInChildren<SpriteRenderer>()) {
        // The repainted sprites are those with a "Metal" child; they must share one opaque colour.
        if (sprite->object->Find("Metal")) coats.push_back(sprite->color);
    }
    EXPECT_EQ(coats.front().a, 1);
    EXPECT_EQ(std::ranges::count(coats, coats.front()), std::ssize(coats));

    for (const int size : GetParam().waves) {
        game.Run(2.1f); // the ship's stern laser comes late
        // Armed parts and marks on the screen must both match the wave, and the bar's text must
        // show the health that is left.
        EXPECT_EQ(std::ssize(harness::ArmedParts(*boss)), size);
        EXPECT_EQ(Count("Mark"), size);
        EXPECT_EQ(harness::TextOf("BossHealthBar/HealthBarText"), fmt::format("HP: {}", boss->health));
        ShootDownWave();
    }
    EXPECT_EQ(harness::TextOf("BossHealthBar/HealthBarText"), "HP: 0");
    EXPECT_EQ(Scenes::At("BossHealthBar")->Require<Image>()->fillAmount, 0);
    EXPECT_TRUE(std::ranges::all_of(parts, [](auto part) { return part->IsDestroyed(); }));
}

// Three kinds at three levels. The last wave is a single part in each of them.
INSTANTIATE_TEST_SUITE_P(
    Nine, EachBoss,
    testing::Values(Template{1, 1, {2, 2, 1}}, Template{1, 2, {3, 4, 1}}, Template{1, 3, {3, 8, 1}},
                    Template{2, 1, {2, 2, 1}}, Template{2, 2, {3, 4, 1}}, Template{2, 3, {3, 6, 1}},
                    Template{3, 1, {2, 3, 1}}, Template{3, 2, {2, 5, 1}}, Template{3, 3, {2, 7, 1}}),
    [](const auto& info) { return fmt::format("Kind{}Level{}", info.param.kind, info.param.level); });

using BossBodyTest = BossTest;

TEST_F(BossBodyTest, KeepsItsHeightAboveTheCameraAndPausesBetweenWaves) {
    Meet(Plane, 1);
    EXPECT_FLOAT_EQ(GameManager::Instance()->speed, 4.5f);
    EXPECT_NEAR(boss->object->Position().y - Camera::Main()->object->Position().y, 7, 1e-3);

    // These two turrets are the whole first wave of this boss, so the next wave arms after the
    // pause.
    Destroy("SmallWingTurretLeft");
    Destroy("SmallWingTurretRight");
    EXPECT_NEAR(TimeUntil([&] { return !harness::ArmedParts(*boss).empty(); }), 0.75, 0.04);
}

TEST_F(BossBodyTest, HandsBackToTheStageOnTime) {
    for (const auto& [stage, warp] : {std::pair{Plane, 9.15f}, {Ship, 11.15f}, {Tank, 11.15f}}) {
        Meet(stage, 1);
        ReachMainGun();
        // Cleared first, so that finding it set afterwards shows that the boss's fall did it.
        Hero::Instance()->invincible = false;
        ShootDownWave();
        EXPECT_TRUE(Hero::Instance()->invincible);
        EXPECT_NEAR(TimeUntil([] { return bool(Scenes::Find("Main Camera/WarpZone")); }), warp, 0.06);
        // The plane is still at or above the lower edge of the view when the warp opens, while the
        // ship and the tank have dropped out of it.
        const bool leftBehind = boss->object->Position().y < Camera::Main()->ViewRect().y;
        EXPECT_EQ(leftBehind, stage != Plane);
        EXPECT_TRUE(PopUpHandler::Instance()->bossDestroyed);

        // Counted from the warp's appearance. For the plane the whole handover takes 9.15 + 0.5 +
        // 1 + 4 = 14.65 seconds.
        EXPECT_NEAR(TimeUntil([] { return LevelGenerator::Instance()->stageCleared; }), 0.5, 0.04);
        EXPECT_NEAR(glm::length(Vec2(Camera::Main()->object->Position())), 0, 0.01);
        EXPECT_TRUE(Camera::Main()->ViewRect().Contains(HeroController::Instance()->object->Position()));
        EXPECT_NEAR(TimeUntil([&] { return !boss; }), 1, 0.04);

        // Keeps hold of this stage's generator, because Instance() may name another one once the
        // next stage begins.
        const Handle<LevelGenerator> cleared = LevelGenerator::Instance();
        EXPECT_NEAR(TimeUntil([&] { return !cleared; }), 4, 0.1);
        EXPECT_EQ(LevelGenerator::currentStage, stage + 1);
    }
}

TEST_F(BossBodyTest, ArrivesEvenIfTheHeroDiesMeanwhileAndLeavesHimHisPopup) {
    boss = harness::ReachBossIntro(game, Plane, 1);
    GameManager::Instance()->speed = 12; // so that the easing takes a while
    // Waits until the easing has begun, so that the hero dies in the middle of the boss's arrival.
    ASSERT_TRUE(game.RunUntil([] { return GameManager::Instance()->speed < 12; }, 20));
    KillHero();

    ASSERT_TRUE(game.RunUntil([&] { return !harness::ArmedParts(*boss).empty(); }));
    // The arrival finishes without him: the stage has stopped, but neither play nor shooting is
    // switched on, and his popup stays.
    EXPECT_EQ(GameManager::Instance()->speed, 0);
    EXPECT_FALSE(HeroController::Instance()->gameActive);
    EXPECT_FALSE(HeroController::Instance()->isShooting);
    EXPECT_EQ(PopUpHandler::popupType, Popup::KeepPlaying);

    // With a new plane the fight has to resume, now that the boss is already in place.
    Hero::Instance()->NewPlane();
    EXPECT_TRUE(game.RunUntil([] { return HeroController::Instance()->isShooting; }));
}

TEST_F(BossBodyTest, ItsDeathEndsSlowMotion) {
    for (const int stage : {Plane, Ship, Tank}) {
        Meet(stage, 1);
        ReachMainGun();
        // Letting go of the screen while shooting is what brings on slow motion, here a tenth of
        // full speed.
        HeroController::Instance()->isShooting = true;
        game.Release();
        ASSERT_FLOAT_EQ(Time::Scale(), 0.1f);

        ShootDownWave();
        game.Run(2);
        EXPECT_EQ(Time::Scale(), 1) << "stage " << stage;
        // A tap ends in a release too, which must no longer slow the game once the boss is dead.
        game.Tap({360, 200});
        EXPECT_EQ(Time::Scale(), 1);
    }
}

TEST_F(BossBodyTest, AClipEventCanPutOutTheHitFlashOfEachKind) {
    for (const int stage : {Plane, Ship, Tank}) {
        SCOPED_TRACE(stage);
        Meet(stage, 1);
        const Handle<Renderer> flash = boss->object->At("BossHit")->Require<Renderer>();
        EXPECT_FALSE(flash->enabled);
        flash->enabled = true;
        // The event is sent by name and the result tells whether some component took it.
        ASSERT_TRUE(boss->object->Send("TurnOffDamageSprite"));
        // The flash goes out after a short delay: still on at 0.12 seconds, off by 0.18.
        game.Run(0.12f);
        EXPECT_TRUE(flash->enabled);
        game.Run(0.06f);
        EXPECT_FALSE(flash->enabled);
    }
}

TEST_F(BossBodyTest, TheTankReportsFaultyEntriesOfItsFirstWaveAndGoesOn) {
    boss = harness::ReachBossIntro(game, Tank, 2);
    // Removed before the first wave is armed, so entry 0 is empty when the tank goes through its
    // turrets; entry 1 must still be armed.
    Scenes::At("BottomTurretLeft")->Destroy();
    ASSERT_TRUE(game.RunUntil([&] { return game.Logged("Enabled collider for turret 1 in level 2"); }, 30));
    ExpectError("Turret 0 in level 2 is null");

    Part("BottomTurretRight")->object->Require<Collider>()->Remove();
    game.Step();
    // Arms the wave a second time, now with a turret that has lost its collider. The last error is
    // the one compared, as the empty entry 0 comes before it.
    boss->FireAway();
    EXPECT_EQ(game.TakeErrors().back(), "No collider found on turret 1 in level 2");
}

} // namespace
