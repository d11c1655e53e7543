/*
 * Plays the tutorial course and checks its rules for the hero, shop, enemies, boss and lesson.
 * Most tests write the stored records, open the tutorial or take off, and then steer events
 * through singletons, taps or messages sent by name. The live figures are in the shared `hero`,
 * which is set from the records on opening, so records have to be written before that. Time::Scale
 * tells whether the game is slowed for the shop or the lesson, or hurried for a boss.
 */
#include "engine/animation/ClipPlayer.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "game/bosses/weapons/TurretBullet.h"
#include "game/gameplay/enemies/EnemyDamage.h"
#include "game/gameplay/stage/LevelGenerator.h"
#include "game/tutorial/foes/Tut_Enemy.h"
#include "game/tutorial/stage/Tut_GameManager.h"
#include "game/tutorial/stage/Tut_LevelGenerator.h"
#include "game/tutorial/stage/Tut_PopUpHandler.h"
#include "support/TutorialTest.h"

namespace {

using harness::ShopButton;
using harness::TextOf;
using TutorialRules = TutorialTest;

Handle<Image> Face(std::string_view path) {
    return Scenes::At(path)->Require<Image>();
}

/// The pieces of ground that have been laid in the chain and not passed yet.
int LaidPieces() {
    int laid = 0;
    for (const Handle<MoveBg>& piece : Scenes::FindAllByType<MoveBg>()) laid += piece->isAvailable ? 0 : 1;
    return laid;
}

TEST_F(TutorialRules, TheHeroComesFromTheRecordsOrWritesTheDefaults) {
    harness::OpenTutorial(game);
    EXPECT_EQ(TextOf("HealthBarText"), "2000");
    EXPECT_EQ(hero.mainGunDamage, 50);
    game.Crash();
    // The crash leaves no chance to save on the way out, so the defaults must have been written on
    // opening.
    EXPECT_TRUE(HeroRecords::AreStored());

    // Only the levels are written, since the state record is already there from the first opening.
    // A weapon left out, such as the side gun, deals 0.
    UpgradeLevelsRecord{.health = 1, .armor = 2, .mainGun = 4, .wingGun = 1, .bomb = 10}.Write();
    harness::OpenTutorial(game);
    EXPECT_EQ(TextOf("HealthBarText"), "1100");
    EXPECT_EQ(TextOf("ArmorBarText"), "600");
    EXPECT_EQ(std::tuple(hero.mainGunDamage, hero.wingGunDamage, hero.sideGunDamage, hero.bombDamage),
              std::tuple(150, 25, 0, 1150));
    EXPECT_EQ(hero.enemyLevelIndex, 15);
}

TEST_F(TutorialRules, TheShopSellsUpgradedWeaponsForStars) {
    HeroStateRecord{.stars = 150}.Write();
    // The levels have to be stored as well, or the stars above would be replaced by defaults. The
    // laser is left out and so cannot be bought.
    UpgradeLevelsRecord{.tesla = 1, .blades = 1}.Write();
    harness::OpenTutorial(game);
    EXPECT_FALSE(harness::CanTap(ShopButton("Blades", "ButtonUse")));
    EXPECT_FALSE(harness::CanTap(ShopButton("Laser", "ButtonBuy")));
    harness::StartFlight(game);

    // With no blades owned the tap is ignored, and time stays slow because the shop is still
    // waiting for a choice.
    Tap(ShopButton("Blades", "ButtonUse"));
    EXPECT_LT(Time::Scale(), 1) << "there is none yet";
    Tap(ShopButton("Blades", "ButtonBuy"));
    Tap(ShopButton("Tesla", "ButtonBuy"));
    // The blades take all 150 stars, so the tap on Tesla buys nothing and its button turns grey.
    EXPECT_EQ(std::tuple(hero.stars, hero.bladesWeaponNumber, hero.teslaWeaponNumber), std::tuple(0, 1, 0));
    EXPECT_EQ(Face(ShopButton("Tesla", "ButtonBuy"))->sprite, Face("GrayButton")->sprite);
    // Blue at 0 tints the button while there are blades to use. It returns to 1 when the last one
    // is spent.
    EXPECT_EQ(Face(ShopButton("Blades", "ButtonUse"))->color.b, 0);

    Tap(ShopButton("Blades", "ButtonUse"));
    EXPECT_EQ(Time::Scale(), 1);
    EXPECT_EQ(TextOf("BladesNumberText"), "0");
    EXPECT_EQ(Face(ShopButton("Blades", "ButtonUse"))->color.b, 1);
}

TEST_F(TutorialRules, KeepingPlayingCostsStarsOnceAndGameOverSavesTheBest) {
    HeroStateRecord{.stars = 250, .highScore = 10}.Write();
    UpgradeLevelsRecord{}.Write();
    TakeOff();
    const auto popUps = Tut_PopUpHandler::Instance();
    Tut_QuilloPlane::Instance()->TakeDamage(9999);
    popUps->ShowKeepPlayingScreen();
    Tap("KeepPlayingButton");
    // The button has already brought the hero back, so this second call must not charge again: 250
    // - 100 is 150, not 50.
    popUps->Ressurect();
    EXPECT_EQ(hero.stars, 150);
    // The revival takes about three seconds, after which the hero has full health and the plane's
    // parts are shown again.
    game.Run(3.2f);
    EXPECT_EQ(hero.health, 2000);
    for (const char* piece : {"QuilloPlane", "Elipse", "MainGuns/Level4"}) EXPECT_TRUE(Scenes::At(piece)->IsActive());

    // 40 beats the stored 10, so it has to replace it in the record.
    hero.score = 40;
    popUps->ShowGameOverScreen();
    EXPECT_EQ(HeroStateRecord::Read().highScore, 40);
}

TEST_F(TutorialRules, EnemiesTakeEachGunsOwnDamageAndCostLittleToRam) {
    TakeOff();
    // The plane's own guns must be quiet, or their hits would mix with the one measured below.
    Tut_PlaneManager::Instance()->isShooting = false;
    ASSERT_TRUE(game.RunUntil([] { return static_cast<bool>(Scenes::FindByType<Tut_Enemy>()); }));
    game.Run(1.5f);
    const auto enemy = Scenes::FindByType<Tut_Enemy>();
    EXPECT_EQ(std::pair(enemy->health, enemy->damage), std::pair(120, 55));

    hero.wingGunDamage = 7;
    // The shot carries no damage of its own. Its tag picks the hero's figure for that gun, read at
    // the moment of the hit, so 120 - 7 leaves 113.
    game.Spawn(R"(return { name = "Shot", tag = "WingBullet", layer = "HeroWeapon", CircleCollider {} })")
        ->SetPosition(enemy->object->Position());
    game.Step(2);
    EXPECT_EQ(enemy->health, 113);

    // The finger is lifted so that steering does not pull the plane away from where it is put.
    game.Release();
    Tut_QuilloPlane::Instance()->object->SetPosition({Vec2(enemy->object->Position()), -35});
    game.Step(2);
    // Ramming costs 50 of the default 2000 health, not the 55 the enemy holds as its damage, and
    // still earns points.
    EXPECT_EQ(std::pair(hero.health, hero.score), std::pair(1950, 25));
}

TEST_F(TutorialRules, TheBossIsTheSameAtAnyStageAndArmsItsWavesWithoutAPause) {
    UpgradeLevelsRecord{.mainGun = 4}.Write();
    // The hero has to survive the long flight to the boss.
    autopilot.heals = true;
    TakeOff();
    // A high stage is set on the ordinary generator to show that the boss's health and damage here
    // do not depend on it.
    LevelGenerator::currentStage = 12;
    FlyTo(68.1f);
    Tut_PlaneManager::Instance()->isShooting = false;
    const auto boss = Boss();
    EXPECT_EQ(boss->mainGunHealth, 4000 + 1870);
    game.Run(1.2f);
    const Handle<Object> shot = Scenes::FindByType<TurretBullet>()->object;
    EXPECT_EQ(shot->Require<EnemyDamage>()->damage, 20);

    int left = boss->health;
    for (const Handle<BossPart>& part : harness::ArmedParts(*boss)) {
        // The boss loses only what the part still had, though the part itself goes below zero. A
        // part with 100 hit for 130 ends at -30 and takes 100 from the boss.
        left -= part->health;
        part->TakeDamage(part->health + 30);
        EXPECT_EQ(part->health, -30);
    }
    EXPECT_EQ(boss->health, left);
    // No frame has run since the last hit, so the next four parts must be armed within that call.
    EXPECT_EQ(harness::ArmedParts(*boss).size(), 4U);
}

TEST_F(TutorialRules, TheLessonCanBeForcedBeforeTheMentorAsks) {
    TakeOff();
    FlyTo(5);
    Scenes::At("Tutorial")->Send("ForceClickedYES");
    EXPECT_EQ(Time::Scale(), 1) << "this one waits for the request";

    Scenes::At("Tutorial")->Send("ForceClickedNO");
    game.Run(1);
    // Saying no ahead of time is accepted, and the lesson then slows the game almost to a stop
    // until a weapon is used.
    EXPECT_EQ(Time::Scale(), 0.01f);
    EXPECT_EQ(TutorialEvents::tutorialNo, 1);
    Tap(ShopButton("Tesla", "ButtonUse"));
    EXPECT_EQ(Time::Scale(), 1);
    EXPECT_EQ(TutorialEvents::expectingRelease, Lesson::Done);
}

TEST_F(TutorialRules, HoldingTheScreenHurriesABossIntroButNotTheWorld) {
    TakeOff();
    // Taken before the arrival begins, as the figure that the hurried world has to match.
    const float speed = Tut_GameManager::Instance()->speed;
    Tut_PlaneManager::Instance()->BeginBossArrival();
    game.Release();

    game.Press({360, 200});
    EXPECT_EQ(Time::Scale(), 5);
    // Time runs five times as fast, so the ground speed is divided by five and the product stays
    // the same. The comparison allows for rounding in that division.
    EXPECT_FLOAT_EQ(Tut_GameManager::Instance()->speed * Time::Scale(), speed);
    game.Release();
    EXPECT_EQ(Time::Scale(), 1);
}

// Nothing in the tutorial's course does this: a look laid anew in the scene, and a boss that comes as in a stage.
TEST_F(TutorialRules, TheStagesWayOfLayingGroundAndCallingABossWorksHereToo) {
    TakeOff();
    const Handle<Object> builder = Scenes::At("LevelGenerator");
    const int childrenBefore = builder->ChildCount();
    // A warp is hung on the camera so that there are clouds for the new terrain to drive away.
    const Handle<Object> warp = Tut_LevelGenerator::Instance()->warpZonePrefab->Instantiate(Camera::Main()->object);
    builder->Send("LoadNewTerrains");
    // The new look is built over several frames, and the boss appearing marks that it is ready.
    ASSERT_TRUE(game.RunUntil([] { return static_cast<bool>(Tut_LevelGenerator::Instance()->currentBoss); }, 5));
    EXPECT_EQ(builder->ChildCount(), childrenBefore + 18);
    EXPECT_TRUE(builder->At("TerrainPreset16") && builder->At("TerrainBossBridge2"));
    EXPECT_EQ(LaidPieces(), 7);
    EXPECT_TRUE(warp->Child(0)->Require<ClipPlayer>()->IsPlaying("CloudsGoAway_Animation"));
    EXPECT_EQ(Tut_GameManager::Instance()->speed, 30);
    const Handle<Object> boss = Tut_LevelGenerator::Instance()->currentBoss;
    // The boss is created inactive and stays so until CallBoss.
    EXPECT_EQ(std::pair(boss->name, boss->IsActive()), std::pair(std::string("BossShipHOLDER1"), false));
    EXPECT_EQ(Tut_LevelGenerator::currentStage, 2);

    builder->Send("RepositionTerrain");
    // Seven more pieces join the seven that loading laid.
    EXPECT_EQ(LaidPieces(), 14);
    game.Run(2);
    // The handle turns false once its object has been destroyed.
    EXPECT_FALSE(warp);
    ASSERT_TRUE(game.RunUntil([] { return Tut_GameManager::Instance()->bossTime; }, 20))
        << "the pieces count as passed";
    EXPECT_EQ(Tut_LevelGenerator::terrainsPassed, 6);
    // Counted afresh, because pieces have been passed and freed since the last count.
    const int laid = LaidPieces();
    builder->Send("RepositionSingleTerrainForBoss"); // the ship's open water
    EXPECT_EQ(LaidPieces(), laid + 1);
    Tut_LevelGenerator::Instance()->currentBossAvailableTerrainType = 0; // as if it wanted land after all
    // The message takes a plain int, so the enum value has to be cast.
    builder->Send("RepositionTerrainForBoss", static_cast<int>(MoveBg::stage::woods));
    EXPECT_FALSE(builder->At("TerrainBossBridge2")->Require<MoveBg>()->isAvailable);

    builder->Send("SummonBoss");
    EXPECT_TRUE(Tut_PlaneManager::Instance()->bossTimePart);
    game.Run(0.5f);
    EXPECT_TRUE(Scenes::At("BossTime/AnimationHolder/Banner")->IsActive());
    builder->Send("HideBossText");
    EXPECT_FALSE(Scenes::At("BossTime")->Require<Canvas>()->enabled);

    builder->Send("CallBoss");
    EXPECT_TRUE(boss->IsActive());
    // The boss flies in until this flag drops, and only then is its place ahead of the camera
    // settled.
    ASSERT_TRUE(game.RunUntil([] { return !Tut_PlaneManager::Instance()->bossTimePart; }, 20));
    EXPECT_NEAR(boss->Position().y - Camera::Main()->object->Position().y, 7, 0.5f);
    EXPECT_EQ(boss->Position().z, -21);
}

TEST_F(TutorialRules, ATurningGunComesToFaceTheHero) {
    TakeOff();
    const Handle<Object> gun = game.Spawn(R"(return { name = "Gun", Tut_TargetPlane {} })");
    const Handle<Object> plane = Tut_PlaneManager::Instance()->object;
    gun->SetPosition(plane->Position() + Vec3{10, 10, 0});
    game.Run(1);
    // The gun's front is its downward side, hence the minus. Both positions are read after the run
    // because the plane keeps flying.
    EXPECT_NEAR(SignedAngle(-gun->Up(), Vec2(plane->Position() - gun->Position())), 0, 1);
}

} // namespace
