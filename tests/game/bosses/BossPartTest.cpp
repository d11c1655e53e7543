/*
 * Fights the three kinds of boss and checks their parts: how hits are charged, when a part counts
 * as destroyed, what its loss does to the body, and when its weapons fire. A fight runs in waves,
 * and a part takes hits only once its wave has armed it, so tests clear waves to reach later
 * parts. Damage to a part also comes off the health of the boss, which is where several tests
 * measure it. Timings are chained: a measurement starts at the moment the one before it ended.
 */
#include "engine/physics/Collider.h"
#include "game/bosses/BossTest.h"
#include "game/bosses/parts/BossMainGun.h"
#include "game/bosses/weapons/MainGunFireEvent.h"
#include "game/bosses/weapons/TurretBullet.h"
#include "game/gameplay/enemies/EnemyDamage.h"
#include "harness/Flight.h"

namespace {

class BossPartTest : public BossTest {
protected:
    /// The times, from now, at which turret bullets appear.
    std::vector<float> ShotTimes(float seconds) {
        std::vector<float> times;
        // Bullets already in flight count as seen, so that they are not reported as new shots.
        std::vector<Handle<TurretBullet>> seen = Scenes::FindAllByType<TurretBullet>();
        // Runs at 60 frames a second: 7.5 seconds make 450 steps, and a bullet first found in step
        // 60 is reported at 1 second.
        for (int frame = 1; static_cast<float>(frame) <= seconds * 60; ++frame) {
            game.Step();
            for (const Handle<TurretBullet>& bullet : Scenes::FindAllByType<TurretBullet>()) {
                if (std::ranges::find(seen, bullet) != seen.end()) continue;
                seen.push_back(bullet);
                times.push_back(static_cast<float>(frame) / 60);
            }
        }
        return times;
    }

    // Tests the collider and not the picture, since a beam can be visible before it does harm.
    static bool Burns(std::string_view beam) { return Scenes::At(beam)->Require<Collider>()->IsRunning(); }
};

TEST_F(BossPartTest, TakesEachWeaponsOwnDamageOnlyOnceItIsArmed) {
    harness::SetUpgradeLevels(1);
    Meet(Plane, 3);
    const HeroState& hero = Hero::Instance()->State();
    const Handle<BossPart> part = Part("SmallWingTurretLeft");

    for (const auto& [tag, damage] : {std::pair{"PlayerBullet", hero.mainGunDamage},
                                      {"WingBullet", hero.wingGunDamage},
                                      {"Blades", hero.bladesDamage},
                                      {"Shield", 0}}) {
        // The health is read afresh for every weapon, so each loss belongs to one hit. The shield
        // must cost nothing and light no hit sprite.
        const int before = boss->health;
        const Handle<Object> weapon = Strike(tag, *part->object);
        game.Step(2);
        EXPECT_EQ(before - boss->health, damage) << tag;
        EXPECT_EQ(part->object->At("Gun/Hit")->Require<Renderer>()->IsRunning(), damage > 0) << tag;
        weapon->Destroy();
        // Lets the hit sprite go out before the next weapon. Without this the shield's check could
        // see the flash left by the blades.
        game.Run(0.2f);
    }

    // This turret belongs to a later wave. A shot that meets it takes nothing from the boss and is
    // not used up either.
    const int before = boss->health;
    const Handle<Object> early = Strike("PlayerBullet", *Part("LargeTurretLeft")->object);
    game.Step(2);
    EXPECT_EQ(boss->health, before);
    EXPECT_TRUE(early->IsActive());
}

TEST_F(BossPartTest, IsDestroyedOnceHoweverManyHitsLandAndCostsTheBodyOnlyWhatItHad) {
    Meet(Plane, 1);
    const Handle<BossPart> part = Part("SmallWingTurretLeft");
    // Leaves the part 20 points. The three shots and the extra 30 that follow may exceed that, but
    // the boss may lose just those 20.
    part->TakeDamage(part->health - 20);
    const int before = boss->health;

    for (int shot = 0; shot < 3; ++shot) Strike("PlayerBullet", *part->object);
    game.Step(2);
    part->TakeDamage(30);
    game.Run(2.1f);

    EXPECT_EQ(boss->health, before - 20);
    // One part is gone, so the wave must not have moved on, as it might if the extra hits counted
    // as further losses. The limits on the stars likewise allow for a single burst.
    EXPECT_EQ(boss->currentWave, 1);
    EXPECT_TRUE(Shows("TailTurretLeft/AnimationHolder/Explosion"));
    EXPECT_TRUE(Shows("PlaneWingSmallLeftHolder/Damaged"));
    EXPECT_GE(Count("StarHolder"), 10);
    EXPECT_LE(Count("StarHolder"), 20);
}

TEST_F(BossPartTest, TheLastPartOfAWingWrecksItAndItsEngines) {
    Meet(Plane, 2);
    // The left wing's last two parts are armed in the second wave. Losing the first of them leaves
    // the wing whole; losing the second swaps its picture and damages the engine, while the right
    // wing stays as it was.
    ShootDownWave();
    Destroy("SmallLaserLeft");
    EXPECT_TRUE(Shows("PlaneWingLeftHolder/PlaneWing"));

    Destroy("LargeTurretLeft");
    EXPECT_FALSE(Shows("PlaneWingLeftHolder/PlaneWing"));
    EXPECT_TRUE(Shows("PlaneWingLeftHolder/PlaneWingDamaged"));
    EXPECT_TRUE(Shows("PlaneEngineLaserGunBigLeft/AnimationHolder/Damaged"));
    EXPECT_TRUE(Shows("PlaneWingRightHolder/PlaneWing"));
}

TEST_F(BossPartTest, TurretsFireInBurstsByLevel) {
    // A burst has `burst` shots that lie `gap` seconds apart; `first` is the time of the opening
    // shot, and `pause` the rest between bursts. The part named in `silenced` is destroyed
    // beforehand, so that its bullets do not mix into the times.
    struct Case {
        int stage, level, burst;
        float first, gap, pause;
        std::string_view silenced;
    };
    for (const Case& each : {Case{Plane, 1, 5, 1, 0.4f, 3.5f, "SmallWingTurretLeft"},
                             {Ship, 2, 5, 1, 0.2f, 2.5f, "BottomTurretLeft"},
                             {Tank, 3, 10, 2, 0.2f, 2.5f, "BottomTurretLeft"}}) {
        SCOPED_TRACE(each.stage);
        Meet(each.stage, each.level);
        Destroy(each.silenced);
        const std::vector<float> times = ShotTimes(7.5f);
        // The check further down reads times[burst], the opening shot of the second burst, so
        // there must be at least burst + 1 entries.
        ASSERT_GT(std::ssize(times), each.burst);
        EXPECT_NEAR(times[0], each.first, 0.04);
        EXPECT_NEAR(times[each.burst - 1] - times[0], static_cast<float>(each.burst - 1) * each.gap, 0.04);
        // Accepts a rest of the pause plus one to two gaps, give or take 0.04 seconds. For the
        // plane that is 3.5 + 0.4 to 3.5 + 0.8, or 3.9 to 4.3 seconds.
        EXPECT_NEAR(times[each.burst] - times[each.burst - 1], each.pause + 1.5f * each.gap, each.gap / 2 + 0.04);
        // The bullets counted above may all be gone by now, so this waits for a fresh one to read
        // its damage: 20 on stage 1, 30 on stage 2 and 40 on stage 3.
        ASSERT_TRUE(game.RunUntil([] { return bool(Scenes::FindByType<TurretBullet>()); }));
        EXPECT_EQ(Scenes::FindByType<TurretBullet>()->object->Require<EnemyDamage>()->damage, each.stage * 10 + 10);
    }
}

TEST_F(BossPartTest, TheSternLaserWaitsBehindItsDoorWarnsBurnsAndDiesWithItsBeam) {
    Meet(Ship, 2);
    const Handle<BossPart> gun = Part("BottomLaserGun");
    const std::string beam = "MainLaser/AnimationHolder/LaserHolder/AnimationHolder/Laser/Beam";
    // The collider starts 2 seconds in, the warning shows 2 seconds after that, and the beam burns
    // more than a second later for about 2 seconds. The next burn comes 5 seconds after the beam
    // has gone.
    EXPECT_NEAR(TimeUntil([&] { return gun->object->Require<Collider>()->IsRunning(); }), 2, 0.04);
    EXPECT_NEAR(TimeUntil([] { return Shows("BottomLaserGun/Warning"); }), 2, 0.04);
    EXPECT_GT(TimeUntil([&] { return Burns(beam); }), 1);
    EXPECT_EQ(Scenes::At(beam)->Require<EnemyDamage>()->damage, 100);
    EXPECT_NEAR(TimeUntil([&] { return !Shows(beam); }), 2, 0.1);

    EXPECT_NEAR(TimeUntil([&] { return Burns(beam); }), 5, 0.1);
    Destroy("BottomLaserGun");
    EXPECT_LT(TimeUntil([&] { return !Shows(beam); }), 0.5);
    // Eight seconds is longer than the 5 second rest, so a gun that was still working would have
    // fired again.
    EXPECT_FALSE(game.RunUntil([&] { return Shows(beam); }, 8));
}

TEST_F(BossPartTest, TheCannonFiresOnItsOwnClockTurnsSlowlyAndIsHitThroughItsPipes) {
    // Stops at the introduction and waits for the boss itself, so that the 13.5 seconds count from
    // the frame in which he becomes active.
    boss = harness::ReachBossIntro(game, Tank, 1);
    ASSERT_TRUE(game.RunUntil([&] { return boss->object->IsActive(); }, 30));
    // With a damage of 1, the strike at the end must cost the cannon exactly one point.
    Hero::Instance()->State().mainGunDamage = 1;
    EXPECT_NEAR(TimeUntil([] { return Shows("ColorCanonBody1/Warning"); }), 13.5, 0.06);

    const Handle<BossPart> cannon = Part("ColorCanonBody1");
    const auto angle = [&] { return AngleOf(cannon->object->Right()); };
    HeroController::Instance()->isShooting = false;
    game.MoveTo({700, 540});
    // Gives the hero time to reach his new place before the turn is measured. The cannon then
    // covers 24 degrees in one second.
    game.Run(0.5f);
    const float before = angle();
    game.Run(1);
    EXPECT_NEAR(angle() - before, 24, 0.5);
    game.Run(3);
    EXPECT_NEAR(angle(), 60, 0.1);

    // Clears the first wave before the strike. The hero's own guns were switched off above, so
    // that they do not add to the loss.
    ShootDownWave();
    const int health = cannon->health;
    Strike("PlayerBullet", *cannon->object->At("Pipes/Pipe3"))->Translate({0.4f, -0.3f, 0});
    game.Step(2);
    EXPECT_EQ(cannon->health, health - 1);
}

TEST_F(BossPartTest, TheMainGunShowsItselfEarlyAndFiresVolleysInItsWave) {
    for (const auto& [stage, period] : {std::pair{Plane, 3.5f}, {Ship, 3.5f}, {Tank, 2.0f}}) {
        SCOPED_TRACE(stage);
        Meet(stage, 2);
        const Handle<MainGunFireEvent> guns = boss->object->GetInChildren<MainGunFireEvent>();
        const auto size = [&] { return guns->object->At("Gun")->LocalScale().y; };
        // The gun grows to full size and shrinks back to nothing well before its wave, and must
        // not have fired while it was out.
        ASSERT_TRUE(game.RunUntil([&] { return size() >= 1; }, 17));
        ASSERT_TRUE(game.RunUntil([&] { return size() == 0; }, 3));
        EXPECT_FALSE(guns->gunRegular);

        ReachMainGun();
        EXPECT_NEAR(TimeUntil([&] { return bool(guns->gunRegular); }), 2, 0.04);
        const Handle<Object> first = guns->gunRegular;
        // A new volley puts a new object in gunRegular, so the time until the handle changes is
        // the firing period.
        EXPECT_NEAR(TimeUntil([&] { return guns->gunRegular != first; }), period, 0.04);
        EXPECT_EQ(size(), 1);
        // Comes to 50 for the plane, 90 for the ship and 100 for the tank.
        EXPECT_EQ(guns->gunRegular->GetInChildren<EnemyDamage>()->damage, stage * 10 + (stage == Plane ? 40 : 70));
    }
}

TEST_F(BossPartTest, TheMainGunOutlastsADeadHero) {
    Meet(Plane, 1);
    ReachMainGun();
    KillHero();
    const Handle<BossPart> gun = Part("PlaneMainGunHolder");
    // Takes all the health the gun has, yet it must stand while the hero is dead. Once he has a
    // new plane a single point finishes it, so the earlier damage was kept.
    gun->TakeDamage(gun->health);
    EXPECT_FALSE(gun->IsDestroyed());

    Hero::Instance()->NewPlane();
    gun->TakeDamage(1);
    EXPECT_TRUE(gun->IsDestroyed());
}

TEST_F(BossPartTest, AClipCanHideAnyPartAndShowItAgain) {
    for (const int kind : {Plane, Ship, Tank}) {
        Meet(kind, 3);
        for (const Handle<BossPart>& part : boss->object->GetAllInChildren<BossPart>()) {
            // The main gun hides its "Gun" child, while other parts hide their own object.
            // ShowTurret is therefore also sent to objects that are inactive at that moment, and
            // must still reach them.
            const Handle<Object> look = part.As<BossMainGun>() ? part->object->At("Gun") : part->object;
            part->object->Send("HideTurret");
            EXPECT_FALSE(look->IsActive()) << look->Path();
            part->object->Send("ShowTurret");
            EXPECT_TRUE(look->IsActive()) << look->Path();
        }
    }
}

} // namespace
