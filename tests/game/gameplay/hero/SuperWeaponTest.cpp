/*
 * Fires each super weapon and checks that it does harm, lasts its time and afterwards hands back
 * the guns and the slow motion. Weapons are started either by calling the controller or by
 * pressing an icon in the scene, and the two ways can give different durations. Times are checked
 * from both sides, shortly before and shortly after the expected end.
 */
#include "game/gameplay/enemies/Enemy.h"
#include "support/FlightTest.h"

namespace {

using SuperWeaponTest = FlightTest;

// One row per weapon; the member pointer lets a single loop start them all.
struct Case {
    const char* object;
    void (HeroController::*start)();
    float seconds; ///< until it is switched off
    bool silencesGuns;
};

TEST_F(SuperWeaponTest, EachHurtsForItsTimeAndThenGivesGunsAndSlowMotionBack) {
    harness::SetUpgradeLevels(3);
    TakeOff();
    // The laser comes round again at the end to show that a weapon works a second time after
    // others have run.
    for (const Case& each : {Case{"SuperLaser", &HeroController::StartLaser, 5.85f, true},
                             Case{"SuperTesla", &HeroController::StartTesla, 3.25f, true},
                             Case{"SuperBlades", &HeroController::StartBlades, 8.75f, false},
                             Case{"SuperBomb", &HeroController::StartBomb, 1.25f, true},
                             Case{"SuperLaser", &HeroController::StartLaser, 5.85f, true}}) {
        SCOPED_TRACE(each.object);
        const Handle<Object> target = game.Spawn(R"(
            return { name = "Target", layer = "EnemyGround", CircleCollider {}, Enemy {},
                     { name = "EnemyHIT", SpriteRenderer {} } })");
        target->SetParent(Plane()->object->Parent());
        // The target for the blades sits to the side and below; for the others it is straight
        // ahead of the plane.
        target->SetLocalPosition({Place() + Vec2(each.silencesGuns ? 0 : 5, each.silencesGuns ? 6 : -3), 0});
        game.Step();
        constexpr int Health = 1'000'000;
        target->Require<Enemy>()->health = Health;
        // The blades leave the guns firing, so their damage is set to zero and any loss of health
        // has to come from the weapon.
        hero.mainGunDamage = 0;

        ((*Controller()).*each.start)();
        EXPECT_EQ(Controller()->isShooting, !each.silencesGuns);
        // For 5.85 s the checks fall at 5.75 and 5.95.
        game.Run(each.seconds - 0.1f);
        EXPECT_TRUE(Scenes::At(each.object)->IsActive());
        EXPECT_EQ(Controller()->dontSlowTime, HeroController::SlowingBlocked);
        EXPECT_LT(target->Require<Enemy>()->health, Health);
        game.Run(0.2f);
        EXPECT_FALSE(Scenes::At(each.object)->IsActive());
        EXPECT_TRUE(Controller()->isShooting);
        EXPECT_EQ(Controller()->dontSlowTime, HeroController::SlowingAllowed);
        target->Destroy();
    }
}

TEST_F(SuperWeaponTest, AnIconInTheSceneStartsItsWeaponForATimeOfItsOwn) {
    TakeOff();
    const Handle<Object> icon = game.Spawn(R"(return { name = "Icon", TapCollider { size = 4 } })");
    // Placed where the GUI camera sees the playfield point, so that the press lands on it.
    icon->SetPosition({Vec2(Controller()->guiCamera->ScreenToWorldPoint(Playfield)), -60});
    for (const auto& [name, seconds] :
         {std::pair{"Laser", 2.85f}, {"Tesla", 4.25f}, {"Blades", 8.75f}, {"Bomb", 1.25f}}) {
        SCOPED_TRACE(name);
        // The icon's name decides which weapon starts: WeaponTesla goes with SuperTesla.
        icon->name = fmt::format("Weapon{}", name);
        const Handle<Object> weapon = Scenes::At(fmt::format("Super{}", name));
        // Lifts the finger from the round before, so that the press counts as a new one.
        game.Release();
        game.Press(Playfield);
        EXPECT_EQ(Controller()->isShooting, weapon->name == "SuperBlades");
        game.Run(seconds - 0.1f);
        EXPECT_TRUE(weapon->IsActive());
        game.Run(0.4f);
        EXPECT_FALSE(weapon->IsActive());
    }
}

TEST_F(SuperWeaponTest, ASecondWeaponOrACrashEndsTheFirst) {
    TakeOff();
    Controller()->StartBlades();
    Controller()->StartLaser();
    EXPECT_FALSE(Scenes::At("SuperBlades")->IsActive());
    Crash();
    game.Run(1);
    EXPECT_FALSE(Scenes::At("SuperLaser")->IsActive());
    // The laser's end must not give the guns back to a hero who has crashed.
    EXPECT_FALSE(Controller()->isShooting);
}

} // namespace
