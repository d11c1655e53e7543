/*
 * Plays the enemies that have attacks or parts of their own: homing rockets, salvos, lightning,
 * bucklers, helicopters, time bombs, ground guns and steered projectiles. Most tests send a real
 * wave or build a single weapon, run the game until the attack shows, and then check the hero's
 * health, the objects left over or the sounds playing. Handles are taken before something is
 * killed or spent, so that an empty handle afterwards proves that the object has gone. Where
 * rockets are launched by hand, Launch puts them in place and Hurt measures what they did.
 */
#include "EnemyFixture.h"
#include "engine/physics/Body.h"
#include "engine/physics/Collider.h"
#include "engine/render/LineRenderer.h"
#include "game/gameplay/enemies/special/Homming.h"

namespace {

class SpecialEnemyTest : public EnemyFixture {
protected:
    // The rocket is placed before it is switched on, so that its first active frame already finds
    // it there.
    Handle<Object> Launch(Vec2 place) {
        const Handle<Object> rocket = game.Spawn(R"(return require("enemies.weapons").missile(0, 0))");
        rocket->SetPosition({place, 0});
        rocket->SetActive(true);
        return rocket;
    }

    // Health lost since the start, summed over all hits, so a test that expects 100 also rules out
    // damage from anything else.
    int Hurt() const { return hero.healthStart - hero.health; }
};

TEST_F(SpecialEnemyTest, ARocketTurnsByTheFrameAndBlowsUpOnTheHeroOrWhenSpent) {
    const Handle<Object> far = Launch({-30, 20});
    game.Step(10);
    // Ten steps turn it by ten times speedOfRotation: the turn is counted in frames and not in
    // seconds.
    EXPECT_NEAR(EulerAngles(far->Rotation()).z, 10 * far->Require<Homming>()->speedOfRotation, 0.1f);
    game.Run(2.5f);
    EXPECT_FALSE(far->At("Rocket")->IsActive());

    const Handle<Object> near = Launch(Vec2(Plane()->object->Position()) + Vec2(2, 8));
    // The limit is shorter than the 2.5 s the far rocket was given to be spent, and the 100 lost
    // below shows that this one ended on the hero.
    EXPECT_TRUE(game.RunUntil([&] { return !near; }, 2.4f));
    EXPECT_EQ(Hurt(), 100);
}

TEST_F(SpecialEnemyTest, ARocketLaunchedWhileTheHeroIsDeadStillHasHimForATarget) {
    Crash();
    ASSERT_FALSE(Scenes::At("Ship")->IsActive());
    const Handle<Object> rocket = Launch({-10, 10});
    game.Step(10);
    // One degree a frame over ten frames, so the rocket steers although the ship was inactive when
    // it was launched.
    EXPECT_NEAR(EulerAngles(rocket->Rotation()).z, 10, 0.1f);
}

TEST_F(SpecialEnemyTest, EveryKindOfAttackReachesAHeroInItsWay) {
    struct Case {
        const char* wave;
        Vec2 place;
    };
    for (const Case& c :
         {Case{"Basic/EnemyWaveBasic20", {0, -8}}, Case{"Basic/EnemyWaveBasic22", {0, -3}},
          Case{"Basic/EnemyWaveBasic23", {0, -2}}, Case{"Intermediate/EnemyWaveIntermediate3", {10, 0}},
          Case{"Intermediate/EnemyWaveIntermediate4", {4, -6}},
          Case{"Intermediate/EnemyWaveIntermediate9", {3.5f, -10}},
          Case{"Intermediate/EnemyWaveIntermediate18", {4.5f, 8}}, Case{"Intermediate/EnemyWaveIntermediate20", {4, 2}},
          Case{"Intermediate/EnemyWaveIntermediate22", {0, 10}}, Case{"Advanced/EnemyWaveAdvanced7", {0, -15}}}) {
        // A fresh stage for each case, as Hurt has to begin at 0 for the wait below to mean
        // anything.
        Open();
        // Each place lies in the path of that wave's attack. The ship keeps its own z, so that
        // just x and y change.
        Plane()->object->SetLocalPosition({c.place, Plane()->object->LocalPosition().z});
        for (const Handle<Enemy>& enemy : Send(c.wave)->GetAllInChildren<Enemy>()) {
            // With guns off and ramming ruled out, what hurts the hero must be the wave's special
            // attack.
            enemy->HasGun = false;
            enemy->object->layer = Layers::Index("EnemyGround"); // so that it cannot ram him
        }
        EXPECT_TRUE(game.RunUntil([&] { return Hurt() > 0; })) << c.wave;
    }
}

TEST_F(SpecialEnemyTest, ASalvoFiresNoMoreOnceItsOwnerIsDeadAndStillRemovesItself) {
    const Handle<Object> wave = Send("Advanced/EnemyWaveAdvanced5");
    // Leaves a single owner, so that the bullets counted below come from one salvo.
    wave->Child(1)->Destroy();
    ASSERT_TRUE(game.RunUntil([] { return Count("LongBullet") == 3; }));
    const Handle<Object> salvo = Scenes::At("Salvo1");
    Kill(wave->GetInChildren<Enemy>());
    game.Run(1.2f);
    // The salvo had fired three when its owner died. In 1.2 s more none is added, and those three
    // are still in flight.
    EXPECT_EQ(Count("LongBullet"), 3);
    EXPECT_TRUE(game.RunUntil([&] { return !salvo; }));
}

TEST_F(SpecialEnemyTest, TheTeslaGoblinPlaysOneDeathForTheHeadItLoses) {
    struct Case {
        std::vector<int> heads;
        const char* clip;
    };
    // The first head lost picks the clip: head 1 gives the right one, head 0 the left one. When
    // both go in the same frame the left one wins, although head 1 is killed first here.
    for (const Case& c : {Case{{1}, "TeslaDeathRight"}, Case{{0}, "TeslaDeathLeft"}, Case{{1, 0}, "TeslaDeathLeft"}}) {
        const Handle<Object> flier = Send("Intermediate/EnemyWaveIntermediate19")->At("Member/AnimationHolder");
        const auto heads = flier->GetAllInChildren<Enemy>();
        game.Run(1);
        EXPECT_TRUE(flier->Require<AudioSource>()->IsPlaying());
        for (const int head : c.heads) Kill(heads[head]);
        game.Step(2);
        // In the first case this is the other head dying two frames later, and the clip already
        // chosen must keep playing. In the other two the head has been killed before, and nothing
        // may start over.
        Kill(heads[0]);
        game.Step(2);
        EXPECT_TRUE(flier->At("EnemyTesla")->Require<ClipPlayer>()->IsPlaying(c.clip));
        EXPECT_FALSE(flier->At("EnemyTesla/Arc")->IsActive());
        EXPECT_FALSE(flier->Require<AudioSource>()->IsPlaying());
    }
}

TEST_F(SpecialEnemyTest, APairsLightningRunsBackIntoTheSurvivorAndStingsNoMore) {
    const Handle<Object> wave = Send("Intermediate/EnemyWaveIntermediate22");
    const auto planes = wave->GetAllInChildren<Enemy>();
    const auto span = [&] {
        const auto& ends = planes[0]->object->Require<LineRenderer>()->positions;
        return glm::distance(ends.at(0), ends.at(1));
    };
    game.Run(2);
    EXPECT_GT(span(), 14);
    // planes[0] carries the line that span measures, so it has to be the survivor.
    Kill(planes[1]);
    game.Run(1);
    EXPECT_LT(span(), 3);
    EXPECT_FALSE(wave->At("Arc")->Require<Collider>()->enabled);
}

TEST_F(SpecialEnemyTest, ABucklerStopsOneShotOfTheMainGunOnly) {
    const Handle<Object> buckler =
        Send("Advanced/EnemyWaveAdvanced3")->At("Member/AnimationHolder/EnemiePlane/Bucklers/Buckler");
    game.Run(2);
    // The wing shot goes first and has to leave the buckler whole; otherwise the main gun's shot
    // would have nothing left to stop it.
    const Handle<Object> wingShot = SpawnWeapon("WingBullet", buckler->Position());
    game.Step();
    EXPECT_TRUE(buckler->IsActive() && wingShot->IsActive());
    const Handle<Object> shot = SpawnWeapon("PlayerBullet", buckler->Position());
    game.Step();
    EXPECT_FALSE(buckler->IsActive() || shot->IsActive());
}

TEST_F(SpecialEnemyTest, AHelicopterIsHeardWhileItIsSeenAndLoosesRockets) {
    const Handle<Enemy> helicopter = Send("Intermediate/EnemyWaveIntermediate13")->GetInChildren<Enemy>();
    const Handle<AudioSource> rotor = helicopter->object->Require<AudioSource>();
    game.Step(2);
    EXPECT_FALSE(rotor->IsPlaying());
    ASSERT_TRUE(game.RunUntil([] { return Count("HommingMissile") == 1; }));
    // A rocket that has left has no parent, so it does not ride along with the helicopter.
    EXPECT_FALSE(Scenes::At("HommingMissile")->Parent());
    EXPECT_TRUE(rotor->IsPlaying());
    EXPECT_TRUE(helicopter->object->Require<Collider>()->enabled);
}

TEST_F(SpecialEnemyTest, AHelicoptersRackKicksBackAtEachLaunchAndItsNextRocketBringsItHome) {
    const Handle<Object> rack =
        Send("Intermediate/EnemyWaveIntermediate13")->GetInChildren<Enemy>()->object->At("Pods");
    ASSERT_TRUE(game.RunUntil([] { return Count("HommingMissile") == 1; }));
    game.Run(0.2f);
    EXPECT_GT(rack->LocalPosition().y, 0.2f);
    game.Run(0.4f);
    // Compared exactly: the rack must be set down on its home position and not merely come close
    // to it.
    EXPECT_EQ(rack->LocalPosition(), Vec3(0));
}

TEST_F(SpecialEnemyTest, ATimeBombIsHeardAsItBurstsAndAgainAsItsRocketsLeave) {
    Send("Intermediate/EnemyWaveIntermediate18");
    const Handle<AudioSource> launch = SoundManager::Instance()->bombLaunchMissiles;
    ASSERT_TRUE(game.RunUntil([&] { return launch->IsPlaying(); }, 12));
    // Silenced here so that the next IsPlaying can only mean a second start.
    launch->Stop(); // the rockets' own events come a frame after the bomb's
    EXPECT_TRUE(game.RunUntil([&] { return launch->IsPlaying(); }, 0.1f));
}

TEST_F(SpecialEnemyTest, GroundGunsPointAtTheHeroWhicheverWayTheirUnitsFace) {
    for (const char* kind : {"turret", "tank", "wagon", "ship"}) {
        const Handle<Object> unit = game.Spawn(fmt::format(R"(return require("enemies.ground").{} {{ 8, 10 }})", kind));
        unit->SetActive(true);
        game.Run(1);
        // The barrel points along the gun's negative up axis, so that is the direction measured
        // against the line to the hero, to within one degree.
        const Handle<Object> gun = unit->At("AnimationHolder/Body/Mount/Gun");
        EXPECT_NEAR(SignedAngle(-gun->Up(), Plane()->object->Position() - gun->Position()), 0, 1) << kind;
    }
}

TEST_F(SpecialEnemyTest, ARocketsMountGoesHomeOnlyWhenTheSlotDrawnIsActive) {
    const Handle<Object> launcher = game.Spawn(R"(
        local slot = { name = "Slot", active = false }
        return { name = "Launcher", slot, slot, slot, slot,
          { name = "Mount", position = { 3, 0 }, { name = "Rocket", Homming {} } } })");
    const auto mountAfterEvent = [&] {
        launcher->At("Mount/Rocket")->Send("HommingRocketHelicopterPosition");
        return launcher->At("Mount")->LocalPosition().x;
    };
    EXPECT_EQ(mountAfterEvent(), 3);
    // The slot is drawn by chance, so all four are switched on to make the outcome certain. The
    // mount is among these children too, but it is active already.
    for (const Handle<Object>& slot : launcher->Children()) slot->SetActive(true);
    EXPECT_EQ(mountAfterEvent(), 0);
}

TEST_F(SpecialEnemyTest, TheRayLaserBurnsOnlyTheFirstEnemyInItsWay) {
    const Handle<Enemy> first = SpawnEnemy({6, 5});
    const Handle<Enemy> second = SpawnEnemy({6, 12});
    game.Spawn(R"(return { name = "Ray", position = { 6, 0 }, LineRenderer {}, Laser2D {} })");
    game.Step();
    // Both enemies stand in the ray's column at x = 6. One step takes 100 of the nearer one's 110,
    // and the farther one behind it keeps all of its health.
    EXPECT_EQ(first->health, 10);
    EXPECT_EQ(second->health, 110);
}

TEST_F(SpecialEnemyTest, SteeredProjectilesCloseOnTheirTargetAndExpire) {
    const Handle<Object> range = game.Spawn(R"(return { name = "Range", { name = "Goal", position = { 30, 0 } },
        { name = "A", Body { velocity = { 0, 10, 0 } }, Missile { target = "#Goal", range = 25, rotationRate = 180 } },
        { name = "B", OP { target = "#Goal", speed = 10, autoDestroyAfter = 2.5, explosion = { name = "Bang" } } },
        { name = "C", Body {}, ttt { Target = "#Goal", MaxSpeed = 10 } } })");
    game.Run(2);
    // A sets out straight up, so getting past x = 10 proves that it has turned towards the goal at
    // x = 30.
    for (const char* name : {"A", "B", "C"}) EXPECT_GT(range->At(name)->Position().x, 10) << name;
    // After 2 s C is still short of its MaxSpeed of 10: it gathers speed over time and does not
    // take it at once.
    EXPECT_NEAR(range->At("C")->Require<Body>()->velocity.x, 8.6f, 0.2f);
    game.Run(0.6f);
    // B covers at most 25 in its 2.5 s at speed 10, so it runs out of time before the goal 30
    // away, and the one Bang is its explosion.
    EXPECT_FALSE(range->Find("A") || range->Find("B"));
    EXPECT_EQ(Count("Bang"), 1);
}

} // namespace
