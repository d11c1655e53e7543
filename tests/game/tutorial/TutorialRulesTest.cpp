#include "engine/ui/Image.h"
#include "game/bosses/weapons/TurretBullet.h"
#include "game/gameplay/enemies/EnemyDamage.h"
#include "game/gameplay/stage/LevelGenerator.h"
#include "game/tutorial/foes/Tut_Enemy.h"
#include "game/tutorial/stage/Tut_GameManager.h"
#include "game/tutorial/stage/Tut_PopUpHandler.h"
#include "support/TutorialTest.h"

namespace {

using harness::ShopButton;
using harness::TextOf;
using TutorialRules = TutorialTest;

Handle<Image> Face(std::string_view path) {
    return Scenes::At(path)->Require<Image>();
}

TEST_F(TutorialRules, TheHeroComesFromTheRecordsOrWritesTheDefaults) {
    harness::OpenTutorial(game);
    EXPECT_EQ(TextOf("HealthBarText"), "2000");
    EXPECT_EQ(hero.mainGunDamage, 50);
    game.Crash();
    EXPECT_TRUE(HeroRecords::AreStored());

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
    UpgradeLevelsRecord{.tesla = 1, .blades = 1}.Write();
    harness::OpenTutorial(game);
    EXPECT_FALSE(harness::CanTap(ShopButton("Blades", "ButtonUse")));
    EXPECT_FALSE(harness::CanTap(ShopButton("Laser", "ButtonBuy")));
    harness::StartFlight(game);

    Tap(ShopButton("Blades", "ButtonUse"));
    EXPECT_LT(Time::Scale(), 1) << "there is none yet";
    Tap(ShopButton("Blades", "ButtonBuy"));
    Tap(ShopButton("Tesla", "ButtonBuy"));
    EXPECT_EQ(std::tuple(hero.stars, hero.bladesWeaponNumber, hero.teslaWeaponNumber), std::tuple(0, 1, 0));
    EXPECT_EQ(Face(ShopButton("Tesla", "ButtonBuy"))->sprite, Face("GrayButton")->sprite);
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
    popUps->Ressurect();
    EXPECT_EQ(hero.stars, 150);
    game.Run(3.2f);
    EXPECT_EQ(hero.health, 2000);
    for (const char* piece : {"QuilloPlane", "Elipse", "MainGuns/Level4"}) EXPECT_TRUE(Scenes::At(piece)->IsActive());

    hero.score = 40;
    popUps->ShowGameOverScreen();
    EXPECT_EQ(HeroStateRecord::Read().highScore, 40);
}

TEST_F(TutorialRules, EnemiesTakeEachGunsOwnDamageAndCostLittleToRam) {
    TakeOff();
    Tut_PlaneManager::Instance()->isShooting = false;
    ASSERT_TRUE(game.RunUntil([] { return static_cast<bool>(Scenes::FindByType<Tut_Enemy>()); }));
    game.Run(1.5f);
    const auto enemy = Scenes::FindByType<Tut_Enemy>();
    EXPECT_EQ(std::pair(enemy->health, enemy->damage), std::pair(120, 55));

    hero.wingGunDamage = 7;
    game.Spawn(R"(return { name = "Shot", tag = "WingBullet", layer = "HeroWeapon", CircleCollider {} })")
        ->SetPosition(enemy->object->Position());
    game.Step(2);
    EXPECT_EQ(enemy->health, 113);

    game.Release();
    Tut_QuilloPlane::Instance()->object->SetPosition({Vec2(enemy->object->Position()), -35});
    game.Step(2);
    EXPECT_EQ(std::pair(hero.health, hero.score), std::pair(1950, 25));
}

TEST_F(TutorialRules, TheBossIsTheSameAtAnyStageAndArmsItsWavesWithoutAPause) {
    UpgradeLevelsRecord{.mainGun = 4}.Write();
    autopilot.heals = true;
    TakeOff();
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
        left -= part->health;
        part->TakeDamage(part->health + 30);
        EXPECT_EQ(part->health, -30);
    }
    EXPECT_EQ(boss->health, left);
    EXPECT_EQ(harness::ArmedParts(*boss).size(), 4U);
}

TEST_F(TutorialRules, TheLessonCanBeForcedBeforeTheMentorAsks) {
    TakeOff();
    FlyTo(5);
    Scenes::At("Tutorial")->Send("ForceClickedYES");
    EXPECT_EQ(Time::Scale(), 1) << "this one waits for the request";

    Scenes::At("Tutorial")->Send("ForceClickedNO");
    game.Run(1);
    EXPECT_EQ(Time::Scale(), 0.01f);
    EXPECT_EQ(TutorialEvents::tutorialNo, 1);
    Tap(ShopButton("Tesla", "ButtonUse"));
    EXPECT_EQ(Time::Scale(), 1);
    EXPECT_EQ(TutorialEvents::expectingRelease, Lesson::Done);
}

TEST_F(TutorialRules, HoldingTheScreenHurriesABossIntroButNotTheWorld) {
    TakeOff();
    const float speed = Tut_GameManager::Instance()->speed;
    Tut_PlaneManager::Instance()->BeginBossArrival();
    game.Release();

    game.Press({360, 200});
    EXPECT_EQ(Time::Scale(), 5);
    EXPECT_FLOAT_EQ(Tut_GameManager::Instance()->speed * Time::Scale(), speed);
    game.Release();
    EXPECT_EQ(Time::Scale(), 1);
}

TEST_F(TutorialRules, ATurningGunComesToFaceTheHero) {
    TakeOff();
    const Handle<Object> gun = game.Spawn(R"(return { name = "Gun", Tut_TargetPlane {} })");
    const Handle<Object> plane = Tut_PlaneManager::Instance()->object;
    gun->SetPosition(plane->Position() + Vec3{10, 10, 0});
    game.Run(1);
    EXPECT_NEAR(SignedAngle(-gun->Up(), Vec2(plane->Position() - gun->Position())), 0, 1);
}

} // namespace
