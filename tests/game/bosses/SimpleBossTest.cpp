/*
 * Follows the simple boss from his summons to his removal, and sends him two of his events by
 * name. He is driven through Send and through weapons placed on him, and the results are read from
 * his health, his sprites and the scroll speed in GameManager.
 */
#include "game/bosses/Boss.h"
#include "game/bosses/BossTest.h"
#include "game/gameplay/stage/GameManager.h"
#include "harness/Flight.h"

namespace {

using SimpleBossTest = BossTest;

TEST_F(SimpleBossTest, IsAnnouncedTakesEightyHitsAndDiesOnTheNext) {
    harness::OpenStage(game, 1, "SimpleBoss");
    // Looks at the renderer, unlike Shows, which asks whether the object is active.
    const auto drawn = [](std::string_view path) { return Scenes::At(path)->Require<Renderer>()->IsRunning(); };
    const Handle<Boss> simple = Scenes::At("Main Camera/Boss")->Require<Boss>();

    simple->object->Send("SummonBoss");
    EXPECT_NEAR(TimeUntil([&] { return !drawn("BossTime"); }), 1.5, 0.04);
    EXPECT_NEAR(TimeUntil([&] { return simple->object->IsActive(); }), 0.7, 0.04);
    game.Run(1);
    EXPECT_EQ(GameManager::Instance()->speed, 7);

    const auto hit = [&](std::string_view tag) {
        // The weapon is gone after 0.02 seconds and three frames last 0.05, so one hit is over
        // before the next begins.
        Strike(tag, *simple->object)->Destroy(0.02f);
        game.Step(3);
    };
    hit("WingBullet");
    hit("PlayerBullet");
    EXPECT_TRUE(drawn("Main Camera/Boss/BossHit"));
    game.Run(0.15f);
    EXPECT_FALSE(drawn("Main Camera/Boss/BossHit"));
    // With the hit above this makes 80 player bullets, which bring the health to exactly 0. The
    // wing bullet before them therefore cost nothing. At 0 the boss still stands, and the next hit
    // fells him.
    for (int shot = 1; shot < 80; ++shot) hit("PlayerBullet");
    EXPECT_EQ(simple->health, 0);
    EXPECT_NEAR(simple->object->At("HealthBar")->LocalScale().x, 0, 1e-3);
    EXPECT_TRUE(simple->object->IsActive());

    hit("PlayerBullet");
    EXPECT_FALSE(simple->object->IsActive());
    EXPECT_TRUE(drawn("Splendid") && drawn("Main Camera/WarpZone"));
    // He is switched off at once but destroyed about 5 seconds later, when the handle turns empty.
    EXPECT_NEAR(TimeUntil([&] { return !simple; }), 5, 0.15);
}

// Clip events reach it the same way.
TEST_F(SimpleBossTest, EasesTheScrollAndPutsOutTheHitWhenAskedByName) {
    harness::OpenStage(game, 1, "SimpleBoss");
    const Handle<Object> simple = Scenes::At("Main Camera/Boss");
    simple->SetActive(true);
    const Handle<Renderer> hit = simple->At("BossHit")->Require<Renderer>();
    hit->enabled = true;
    // Starts well below the target of 7, so that the easing can be caught on its way after 0.1
    // seconds and complete after 0.5.
    GameManager::Instance()->speed = 3;

    ASSERT_TRUE(simple->Send("TurnOffDamageSprite"));
    ASSERT_TRUE(simple->Send("AdjustCameraSpeedForBoss"));
    game.Run(0.1f);
    EXPECT_TRUE(hit->enabled);
    EXPECT_GT(GameManager::Instance()->speed, 3);
    game.Run(0.1f);
    EXPECT_FALSE(hit->enabled);
    game.Run(0.3f);
    EXPECT_EQ(GameManager::Instance()->speed, 7);
}

} // namespace
