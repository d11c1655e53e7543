/*
 * Checks the weapons a boss fires in his last wave and the flight of turret bullets. FaceWeapon
 * meets a boss, gives him a named weapon and clears the waves before the last; the weapon in use
 * then appears in guns->gun, a handle that is empty until it fires. Launch makes a lone bullet for
 * tests of aim, speed and removal. The last test runs a long fight and watches the number of live
 * objects.
 */
#include "engine/physics/Collider.h"
#include "engine/render/Camera.h"
#include "game/bosses/BossTest.h"
#include "game/bosses/weapons/MainGunFireEvent.h"
#include "game/bosses/weapons/TurretBullet.h"
#include "game/gameplay/enemies/EnemyDamage.h"
#include "game/gameplay/stage/GameManager.h"

namespace {

class BossWeaponTest : public BossTest {
protected:
    /// Brings a plane to its last wave, armed with a unique weapon.
    void FaceWeapon(std::string_view weapon, int level, int stage = Plane) {
        // The order matters: the boss must exist before he can be armed, and he is armed before
        // his last wave begins.
        Meet(stage, level);
        harness::ArmBossWith(*boss, weapon);
        guns = boss->object->GetInChildren<MainGunFireEvent>();
        ReachMainGun();
    }

    Handle<Object> Launch(Vec3 from, std::string_view kind = "SmallWingTurretBullet") {
        const Handle<Object> shot = game.Spawn(fmt::format(R"(return require("boss.weapons").turretBullet({}))", kind));
        // Without its collider the bullet cannot hit anything, so its flight can be followed past
        // the hero. The position is set before FireBullet, because the bullet aims from where it
        // stands.
        shot->Require<Collider>()->enabled = false;
        shot->SetPosition(from);
        shot->Require<TurretBullet>()->available = false;
        shot->Require<TurretBullet>()->FireBullet();
        return shot;
    }

    static Vec3 HeroPosition() { return HeroController::Instance()->object->Position(); }

    // Set by FaceWeapon; tests that call Meet directly leave it empty.
    Handle<MainGunFireEvent> guns;
};

struct Unique {
    std::string_view weapon;
    int damage; ///< on stage 10
};

class EachUniqueWeapon : public BossWeaponTest, public testing::WithParamInterface<Unique> {};

TEST_P(EachUniqueWeapon, FiresHurtsAndLeavesNothingBehind) {
    FaceWeapon(GetParam().weapon, 3, 10);
    // Drops the pending call of the regular gun, so that the damage measured below comes from the
    // unique weapon.
    guns->object->Require<BossPart>()->CancelCall("MainGunFire");
    ASSERT_TRUE(game.RunUntil([&] { return bool(guns->gun); }, 1));
    const Handle<Object> first = guns->gun;
    // A weapon can carry several damaging parts; this takes the first one found and follows it.
    const Handle<Collider> warhead = first->GetInChildren<EnemyDamage>()->object->Require<Collider>();
    EXPECT_EQ(warhead->object->Require<EnemyDamage>()->damage, GetParam().damage);

    // Removes turret bullets in flight, which could hurt the hero as well.
    for (const Handle<TurretBullet>& stray : Scenes::FindAllByType<TurretBullet>()) stray->ResetBullet();
    // The weapon exists before it can do harm, so the hero is moved in only when the collider
    // runs.
    ASSERT_TRUE(game.RunUntil([&] { return warhead->IsRunning(); }, 3));
    const int health = Hero::Instance()->State().health;
    Hero::Instance()->invincible = false;
    HeroController::Instance()->gameActive = false;
    HeroController::Instance()->object->SetPosition({warhead->Bounds().Center(), -35});
    game.Step(2);
    Hero::Instance()->invincible = true;
    // An upper bound and not an exact value, since a second part of the same weapon may hit within
    // the two frames.
    EXPECT_LE(Hero::Instance()->State().health, health - GetParam().damage);

    // The handle turns empty when the weapon is destroyed, which has to happen without help within
    // 7 seconds.
    EXPECT_TRUE(game.RunUntil([&] { return !first; }, 7));
}

INSTANTIATE_TEST_SUITE_P(Seven, EachUniqueWeapon,
                         testing::Values(Unique{"1_Waves", 210}, Unique{"2_Rockets", 440}, Unique{"3_FourLasers", 110},
                                         Unique{"4_Tesla", 135}, Unique{"5_Bombs", 150}, Unique{"6_Blades", 190},
                                         Unique{"7_FourLasersReversible", 110}),
                         [](const auto& info) { return std::string(info.param.weapon); });

TEST_F(BossWeaponTest, AWeaponAboveTheBossesLevelStaysSilent) {
    for (const auto& [weapon, level] : {std::pair{"2_Rockets", 1}, {"6_Blades", 2}}) {
        FaceWeapon(weapon, level);
        // A weapon the boss may use appears within a second of the last wave, so 8 silent seconds
        // show that his level holds it back.
        EXPECT_FALSE(game.RunUntil([&] { return bool(guns->gun); }, 8)) << weapon;
    }
}

TEST_F(BossWeaponTest, OnlyALevelThreeBossReversesItsLasers) {
    for (const int level : {2, 3}) {
        FaceWeapon("7_FourLasersReversible", level);
        // Returns the signed turn over a stretch of time. The stretches are short enough to stay
        // below half a circle, beyond which the sign would flip.
        const auto turnOver = [&](float seconds) {
            const Vec2 before = guns->gun->Right();
            game.Run(seconds);
            return SignedAngle(before, guns->gun->Right());
        };
        game.Run(1.6f);
        EXPECT_GT(turnOver(1), 44);
        game.Run(1.5f);
        // The first stretch runs from 1.6 to 2.6 seconds and turns forward at both levels. The
        // second runs from 4.1 to 5.1 seconds, and by then the level 3 boss must be turning back.
        EXPECT_EQ(turnOver(1) < 0, level == 3);

        ShootDownWave();
        game.Run(0.9f);
        EXPECT_EQ(Count("LaserOrange"), 0);
    }
}

TEST_F(BossWeaponTest, TheBossesDeathSetsOffItsRocketsAndSkipsThoseThatAreGone) {
    FaceWeapon("2_Rockets", 2);
    game.MoveTo({20, 1200}); // out of their way
    // Waits until the weapon's first child has no children left, meaning that the rockets have
    // been let go. The count that follows makes sure some are still flying.
    ASSERT_TRUE(game.RunUntil([&] { return guns->gun && guns->gun->Child(0)->ChildCount() == 0; }, 6));
    ASSERT_GT(Count("Rocket"), 0);

    ShootDownWave();
    game.Run(0.25f);
    EXPECT_EQ(Count("Rocket"), 0);
    game.Run(0.6f);
    EXPECT_FALSE(guns->gun->IsActive());
}

TEST_F(BossWeaponTest, ABulletFliesAtTheHeroAndFasterUpward) {
    Meet(Tank, 1);
    struct Case {
        std::string_view kind;
        float above, speed;
    };
    // The wing bullet covers 5 units a second downward and 11 upward, while the ship's bullet
    // keeps to 5 even upward. The hero is about 9.8 units away in the plane, so the fast bullet
    // passes him within the second.
    for (const Case& each :
         {Case{"SmallWingTurretBullet", 9, 5}, {"SmallWingTurretBullet", -9, 11}, {"ShipTurretBullet", -9, 5}}) {
        const Vec3 from = HeroPosition() + Vec3(4, each.above, 10);
        const Handle<Object> shot = Launch(from, each.kind);
        game.Run(1);
        const Vec3 flown = shot->Position() - from;
        EXPECT_NEAR(glm::length(flown), each.speed, 0.1);
        EXPECT_NEAR(SignedAngle(flown, {-4, -each.above}), 0, 0.1);
    }
}

// Hero, bullet and origin share x = 0. Parallel vectors have a zero cross product, so a facing
// worked out from one would have no direction; the bullet must still move up.
TEST_F(BossWeaponTest, ABulletInLineWithItsTargetAndTheOriginStillFlies) {
    Meet(Plane, 1);
    HeroController::Instance()->object->SetPosition({0, HeroPosition().y, 15}); // the aim point is then on the y axis
    const Handle<Object> shot = Launch({0, HeroPosition().y - 5, 0});
    const Vec3 from = shot->Position();
    game.Step();
    EXPECT_GT(shot->Position().y, from.y);
}

TEST_F(BossWeaponTest, BulletsThatLeaveInAnyDirectionAreRemoved) {
    Meet(Plane, 1);
    // Stops the scroll, so that the bullets have to leave by their own flight. Each starts 5 units
    // to one side of the hero and flies past him to the opposite side.
    GameManager::Instance()->speed = 0;
    std::vector<Handle<Object>> shots;
    for (const Vec2& side : {Vec2(5, 0), Vec2(-5, 0), Vec2(0, 5), Vec2(0, -5)})
        shots.push_back(Launch(HeroPosition() + Vec3(side, 10)));
    game.Run(12);
    // A handle to a destroyed object equals an empty one, so four matches mean that all four
    // bullets are gone.
    EXPECT_EQ(std::ranges::count(shots, Handle<Object>()), 4);
}

TEST_F(BossWeaponTest, TenMinutesOfAFightLeaveTheObjectCountFlat) {
    Meet(Plane, 3);
    harness::ArmBossWith(*boss, "1_Waves");
    game.MoveTo({700, 1100}); // so that the turrets fire up and sideways
    // Takes the highest count over a stretch, because shots and bursts make the number rise and
    // fall from frame to frame.
    const auto peakOver = [&](int seconds) {
        int peak = 0;
        for (int frame = 0; frame < seconds * 60; ++frame) {
            game.Step();
            peak = std::max(peak, Object::LiveCount());
        }
        return peak;
    };
    // A round lasts 30 + 30 + 210 + 30 = 300 seconds, so the two rounds make ten minutes. A leak
    // of one object a second would add some 240 between the two peaks, far beyond the 10 allowed.
    for (int wave = 2; wave <= 3; ++wave) {
        ShootDownWave();
        peakOver(30); // the stars drift away
        const int early = peakOver(30);
        peakOver(210);
        EXPECT_LE(peakOver(30), early + 10) << "wave " << wave;
    }
}

} // namespace
