/*
 * Fires the hero's super weapons, bullets and skills in a running flight and checks their damage,
 * timing, clean-up and effect on slow motion. A test either buys from the bar or starts a skill
 * straight through the controller, then waits for IsArmed to learn that it is over. Damage is read
 * from targets with a very large health, with the main gun's own damage set to 0 so that it does
 * not count. In the order of ids the bullets lie between the super weapons and the skills.
 */
#include <set>
#include <utility>

#include "engine/physics/Body.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollView.h"
#include "game/gameplay/enemies/Enemy.h"
#include "game/progress/SkillManager.h"
#include "game/progress/UpgradesManager.h"
#include "harness/Autopilot.h"
#include "harness/BossFight.h"
#include "harness/Skills.h"
#include "support/FlightTest.h"

namespace {

using namespace harness;

constexpr int Laser = 10, QuillStorm = 27, DragonBreath = 30, HornetSwarm = 32, RocketFan = 35, Sunbeam = 36,
              ChestnutBounce = 41;

class SkillsTest : public FlightTest {
protected:
    // So much that a target outlives what is fired at it and its loss can be measured.
    static constexpr int Health = 1'000'000;

    static UpgradeRef Definition(int id) { return UpgradesManager::Instance()->GetDefById(id); }
    // Both conditions are needed: at the end of a skill the guns come back first, and the block on
    // slow motion is lifted a moment later.
    static bool IsArmed() { return Controller()->isShooting && Controller()->dontSlowTime == 0; }
    // Goes past the shop, so neither coins nor a bought use is needed.
    static void Start(int id) { Controller()->StartSkill(*Definition(id)); }

    /// A goblin that keeps its place ahead of the hero.
    Handle<Enemy> Dummy(float distance, float radius) {
        const Handle<Object> target = game.Spawn(fmt::format(R"(
            return {{ name = "Target", layer = "EnemyGround", CircleCollider {{ radius = {} }}, Enemy {{}},
                      {{ name = "EnemyHIT", SpriteRenderer {{}} }} }})",
                                                             radius));
        // Under the hero's own parent the target moves along with the flight, so its distance
        // holds.
        target->SetParent(Plane()->object->Parent());
        target->SetLocalPosition({Place() + Vec2(0, distance), 0});
        // Started first, so that starting cannot overwrite the health set on the next line.
        target->Require<Enemy>()->EnsureStarted();
        target->Require<Enemy>()->health = Health;
        return target->Require<Enemy>();
    }
};

class EachSkill : public SkillsTest, public testing::WithParamInterface<int> {};

TEST_P(EachSkill, IsBoughtAndFiredFromTheBarHurtsEndsAndLeavesNothingBehind) {
    const int id = GetParam();
    // Unlocks the super weapons and skills but passes over the bullets, which would add damage of
    // their own to the guns' shots.
    for (int each = 8; each <= UpgradeDefinition::LastSkillId; ++each) {
        if (each < UpgradeDefinition::FirstBulletId || each >= UpgradeDefinition::FirstSkillId) Unlock(each);
    }
    TakeOff();
    game.Run(3);
    hero.mainGunDamage = 0;
    const Handle<Enemy> target = Dummy(8, 4);
    // Counted with the target already there, so that whatever is above this number at the end was
    // left by the skill.
    const int objects = Object::LiveCount();

    // Letting go brings on the slow motion in which the bar can be used.
    game.Release();
    BuyAndUse(game, id);
    EXPECT_EQ(Wallet()->Coin(), 1000 - Definition(id)->PricePerItem);
    EXPECT_EQ(SkillManager::Instance()->GetRemainUseOf(*Definition(id)), 0);
    EXPECT_EQ(Time::Scale(), 1);
    game.Run(0.5f);
    // Half a second in, the skill must still be running, with the guns silent. Otherwise the wait
    // below would succeed at once.
    EXPECT_FALSE(Controller()->isShooting);

    ASSERT_TRUE(game.RunUntil(IsArmed));
    EXPECT_LT(target->health, Health);
    // Gives shots and effects 8 s to go. Fewer objects than before are fine, more are not.
    game.Run(8);
    EXPECT_LE(Object::LiveCount(), objects);
    EXPECT_TRUE(TouchFlies());
}

INSTANTIATE_TEST_SUITE_P(SuperWeapons, EachSkill, testing::Range(8, UpgradeDefinition::FirstBulletId));
// Range leaves out its end, hence the + 1 that brings in the last skill.
INSTANTIATE_TEST_SUITE_P(Skills, EachSkill,
                         testing::Range(UpgradeDefinition::FirstSkillId, UpgradeDefinition::LastSkillId + 1));

TEST_F(SkillsTest, EachBulletIsFiredByAllThreeGunsAndAddsItsBonus) {
    for (int id = UpgradeDefinition::FirstBulletId; id < UpgradeDefinition::FirstSkillId; ++id) {
        SCOPED_TRACE(id);
        game.Relaunch();
        SetUpgradeLevels(1);
        Unlock(id);
        TakeOff();
        hero.mainGunDamage = 0;
        Controller()->isShooting = false;
        // The guns are already silent; this second lets earlier shots fly off before the target
        // appears.
        game.Run(1);
        const Handle<Enemy> target = Dummy(14, 11); // wide enough for the side guns
        Controller()->isShooting = true;
        game.Run(0.45f);
        Controller()->isShooting = false;
        game.Run(1);
        // An id of 13 gives a bonus of 10. The target must then lose at least 60, six hits' worth,
        // and a multiple of 10, as the main gun's own damage is 0.
        const int bonus = 5 * (id - 11);
        EXPECT_GE(Health - target->health, 6 * bonus);
        EXPECT_EQ((Health - target->health) % bonus, 0);
    }
}

TEST_F(SkillsTest, TheShopSellsBeforeTheStartAndEveryCellFollowsTheCoins) {
    Open();
    EXPECT_FALSE(Scenes::At("SkillBar")->IsActive()) << "nothing is unlocked yet";
    game.Relaunch();
    for (const int id : {Laser, QuillStorm, Sunbeam}) Unlock(id);
    Open();
    // Exactly the price of one laser: buying it leaves nothing, so the other cell must turn to its
    // disabled button.
    Wallet()->SetCoin(Definition(Laser)->PricePerItem);
    EXPECT_EQ(Scenes::At("Cells/Content")->Require<RectTransform>()->sizeDelta.x, 730);
    const Handle<ScrollView> cells = Scenes::At("SkillBar/Cells")->Require<ScrollView>();
    // Each tap moves the list by a tenth. The last one is made at the left end, where the position
    // has to stay at 0.
    for (const auto& [arrow, position] : {std::pair{"SkillBar/Right", 0.1f},
                                          {"SkillBar/Right", 0.2f},
                                          {"SkillBar/Left", 0.1f},
                                          {"SkillBar/Left", 0},
                                          {"SkillBar/Left", 0}}) {
        TapWidget(game, arrow);
        EXPECT_NEAR(cells->HorizontalPosition(), position, 1e-4f) << arrow;
    }
    TapWidget(game, "Content/Laser/Buy");
    EXPECT_EQ(TextOf("Content/Laser/Uses"), "1");
    EXPECT_TRUE(CanTap("SkillQuillStorm/BuyDisabled"));
    // A use bought before the start is counted but cannot be fired yet.
    EXPECT_FALSE(CanTap("Content/Laser/UseButtons/Use"));
    // The purchase must already be stored when the game breaks off here.
    game.Crash();
    EXPECT_EQ(Store::GetInt("Laser"), 1);
}

// Letting go with nothing to use would say only "touch to fly on". The line that says where super weapons are got lies
// where the bar would be, so the bar hides it whenever there is something to buy or use.
TEST_F(SkillsTest, AnEmptySlowMotionScreenSaysWhereToGetSuperWeaponsAndAFullOneCoversIt) {
    for (const bool unlocked : {false, true}) {
        SCOPED_TRACE(unlocked);
        game.Relaunch();
        if (unlocked) Unlock(Laser);
        TakeOff();
        game.Run(1);
        game.Release();
        game.Run(0.5f);
        EXPECT_EQ(Scenes::At("SkillBar")->IsActive(), unlocked);
        EXPECT_TRUE(Scenes::At("WhereToGetThem")->IsActive());
        EXPECT_NE(TextOf("WhereToGetThem").find("UPGRADES"), std::string::npos);
        // Two opposite corners inside the bar's rectangle mean that the whole line lies inside it.
        for (const Vec2& corner : {Vec2{0, 0}, Vec2{1, 1}}) {
            const Vec2 point = PointOn("WhereToGetThem", corner);
            EXPECT_TRUE(Rect::Between(PointOn("SkillBar", {0, 0}), PointOn("SkillBar", {1, 1})).Contains(point));
        }
    }
}

TEST_F(SkillsTest, AnEarlierRunsTimerNeverEndsALaterOne) {
    for (const int id : {Laser, QuillStorm, RocketFan}) Unlock(id);
    TakeOff();
    Start(RocketFan); // ends by itself after 4 s of its 8
    ASSERT_TRUE(game.RunUntil(IsArmed, 4.5f));
    // About 6 s after the first start, the rest of its 8 s would run out 2 s into the second run.
    // That run must still be going after 3.5 s.
    game.Run(2);
    Start(RocketFan);
    EXPECT_FALSE(game.RunUntil(IsArmed, 3.5f));

    Start(Laser);
    game.Run(3);
    // Starting another skill puts the laser out at once. The new one then keeps its own time of
    // about 5 s: not over after 4.9 s, but over within the next 0.2 s.
    Start(QuillStorm);
    EXPECT_FALSE(Scenes::At("SuperLaser")->IsActive());
    EXPECT_FALSE(game.RunUntil(IsArmed, 4.9f));
    EXPECT_TRUE(game.RunUntil(IsArmed, 0.2f));
}

TEST_F(SkillsTest, ASkillLightsItsAuraAndTheSpareEndPutsItOutWithTheGunsBackFirst) {
    TakeOff();
    for (const auto& [id, aura] : {std::pair{DragonBreath, "Skills/Aura2"}, {ChestnutBounce, "Skills/Aura5"}}) {
        SCOPED_TRACE(id);
        // Waits for the skill of the round before, since its end would otherwise fall into this
        // one.
        ASSERT_TRUE(game.RunUntil(IsArmed));
        Start(id);
        const auto lit = [](const Handle<Object>& each) {
            return each->name.starts_with("Aura") && each->IsActiveSelf();
        };
        // Counts the auras that are lit, so that one left on by an earlier skill would show up.
        EXPECT_EQ(std::ranges::count_if(Scenes::At("Skills")->Children(), lit), 1);
        EXPECT_TRUE(Scenes::At(aura)->IsActive());

        // An extra end, on top of the one the skill brings itself. It gives the guns back at once,
        // while the block and the aura last for between 0.2 and 0.3 s more.
        Controller()->StartRoutine(Controller()->EndSkillCoroutine());
        EXPECT_TRUE(Controller()->isShooting);
        game.Run(0.2f);
        EXPECT_EQ(Controller()->dontSlowTime, HeroController::SlowingBlocked);
        EXPECT_TRUE(Scenes::At(aura)->IsActive());
        game.Run(0.1f);
        EXPECT_EQ(Controller()->dontSlowTime, HeroController::SlowingAllowed);
        EXPECT_FALSE(Scenes::At(aura)->IsActive());
        // Lets the skill's own end pass as well before the next round.
        game.Run(8);
    }
}

TEST_F(SkillsTest, NoWeaponLiftsTheBlockThatABossesDeathPutsOnSlowMotion) {
    TakeOff();
    Controller()->dontSlowTime = HeroController::SlowingBlockedForGood;
    for (const int id : {Laser, QuillStorm}) {
        Start(id);
        // A fixed time, because IsArmed cannot become true under this block. 7 s outlast the
        // storm, so its end has come and must have left the value alone.
        game.Run(7);
        EXPECT_EQ(Controller()->dontSlowTime, HeroController::SlowingBlockedForGood);
    }
}

TEST_F(SkillsTest, APauseADeathAndTheBossesSummonsInMidSkillLeaveTheGamePlayable) {
    for (const int id : {QuillStorm, HornetSwarm, RocketFan, Sunbeam}) {
        SCOPED_TRACE(id);
        game.Relaunch();
        Unlock(id);
        TakeOff();
        Start(id);
        game.Run(1);
        PopUpHandler::Instance()->ShowPauseScreen();
        // The pause is longer than the skills' own time, so a timer that ran on through it would
        // have given the guns back.
        game.Run(10);
        game.Back();
        EXPECT_TRUE(TouchFlies());
        EXPECT_FALSE(Controller()->isShooting) << "the pause has not used it up";

        // The hero dies in mid-skill: the guns must stay silent and the sunbeam's effect must go
        // out.
        Crash();
        game.Run(1);
        EXPECT_FALSE(Controller()->isShooting);
        EXPECT_FALSE(Scenes::At("SkillSunbeam/Effect")->IsActive());
        Wallet()->SetDiamond(1000);
        Autopilot pilot(game);
        ASSERT_TRUE(pilot.FlyUntil(IsArmed, 10));

        Start(id);
        // Summoned just after the skill has started, so the boss's entrance and the skill's end
        // overlap. Both must be over within 40 s.
        LevelGenerator::Instance()->SummonBoss();
        pilot.heals = true;
        EXPECT_TRUE(pilot.FlyUntil([] { return !Controller()->bossTimePart && IsArmed(); }, 40));
    }
}

TEST_F(SkillsTest, AVolleyOrABarrageMakesAllItsLaunchesThoughTheHeroDiesMidway) {
    for (const auto& [id, launches] : {std::pair{HornetSwarm, 26}, {RocketFan, 7 * 8}}) {
        SCOPED_TRACE(id);
        game.Relaunch();
        TakeOff();
        // A missile is seen in many frames but counted once. The generation belongs to the key
        // because a slot can be used again, and two missiles in one slot would otherwise count as
        // one.
        std::set<std::pair<std::uint32_t, std::uint32_t>> launched;
        const auto watch = [&](float seconds) { // notes every missile in the air, frame by frame
            // Looks after every single step, so that a missile that flies only briefly is not
            // missed.
            for (int frame = 0; frame < static_cast<int>(seconds / Game::FrameTime); ++frame) {
                game.Step();
                for (const Handle<Object>& root : Scenes::ActiveRoots()) {
                    if (root->name == "Projectile" && root->Get<Body>())
                        launched.emplace(root->Id().slot, root->Id().generation);
                }
            }
        };
        Start(id);
        watch(0.3f);
        // The hero dies after 0.3 s with launches still to come, and the 6 s that follow must
        // bring the rest: 26 for the swarm and 7 * 8 = 56 for the fan.
        Crash();
        watch(6);
        EXPECT_EQ(launched.size(), launches);
    }
}

TEST_F(SkillsTest, EverySkillHurtsABoss) {
    for (int id = UpgradeDefinition::FirstSkillId; id <= UpgradeDefinition::LastSkillId; ++id) Unlock(id);
    const Handle<BossBody> boss = MeetBoss(game, 7, 3);
    const auto parts = ArmedParts(*boss);
    hero.mainGunDamage = 0;
    for (int id = UpgradeDefinition::FirstSkillId; id <= UpgradeDefinition::LastSkillId; ++id) {
        // Filled up again for each skill, so that damage done by an earlier one cannot pass for
        // its own.
        for (const Handle<BossPart>& part : parts) part->health = Health;
        Start(id);
        const auto hurt = [](const Handle<BossPart>& part) { return part->health < Health; };
        // Both steers and tests: on each call it puts the hero 13 units below the first part,
        // following the boss as it moves, and then tells whether any part was hurt.
        const auto stayBelow = [&] {
            game.MoveTo(FingerFor(Vec2(parts.front()->object->Position()) - Vec2(0, 13)));
            return std::ranges::any_of(parts, hurt);
        };
        EXPECT_TRUE(game.RunUntil(stayBelow, 3)) << Definition(id)->Name;
        // Leaves time for the skill to end before the next one starts.
        game.Run(12);
    }
}

} // namespace
