/*
 * Plays the tutorial along its timeline: FlyTo takes the flight to a given second, and the checks
 * there compare speaker, text, time scale and lesson state with what that moment should bring. The
 * flight can end in a lost fight, a won one, a crash or a way out through the pause panel. The run
 * state and the DialogQuillo flags are static and outlive the scene, so the tests that leave the
 * tutorial check that the next scene finds them reset.
 */
#include "support/TutorialTest.h"

#include "engine/services/Input.h"
#include "game/audio/SoundManager.h"
#include "game/bosses/intro/DialogQuillo.h"
#include "game/gameplay/hero/QuilloPlane.h"
#include "game/gameplay/stage/LevelGenerator.h"
#include "game/tutorial/foes/Tut_Enemy.h"
#include "game/tutorial/foes/Tut_SetEnemyWave.h"
#include "harness/Menus.h"

namespace {

using harness::ShopButton;
using harness::TextOf;

bool IsShown(std::string_view path) {
    return Scenes::At(path)->IsActive();
}

class TutorialJourney : public TutorialTest {
protected:
    explicit TutorialJourney(harness::GameOptions options = {}) : TutorialTest(options) { autopilot.heals = true; }

    // Flies to the moment before it looks, so the calls in one flight follow the order of the
    // timeline.
    void ExpectLine(float second, std::string_view speaker, std::string_view line) {
        FlyTo(second);
        EXPECT_TRUE(IsShown("BossMessageText")) << second;
        EXPECT_EQ(TextOf("BossNameText"), speaker);
        EXPECT_EQ(TextOf("BossMessageText"), line);
    }

    // At second 67.9 the boss still has no armed parts, so the fight starts a little later. The
    // main gun has to be reached before the wave is shot down.
    void BeatBoss() {
        FlyTo(69);
        harness::ReachMainGun(game, *Boss());
        harness::ShootDownWave(game, *Boss());
    }

    void LeaveByPause(const std::string& button) {
        Tap("PauseButton");
        Tap("PausePopUp/AnimationHolder/PopUpHolder/AnimationHolder/" + button);
    }

    // Plants values that no fresh run has, so that ExpectCleanRun can tell a real reset from
    // fields that nobody touched.
    static void LeaveARunBehind() {
        QuilloPlane::state.score = 900;
        QuilloPlane::state.numberOfKills = 2;
        LevelGenerator::terrainsPassed = 5;
        LevelGenerator::currentStage = 7;
    }

    // The checks come before StartFlight, so the reset has to be done while the new scene still
    // waits for its first touch.
    void ExpectCleanRun() {
        game.Run(1);
        EXPECT_EQ(QuilloPlane::state.score, 0);
        EXPECT_EQ(QuilloPlane::state.numberOfKills, 0);
        EXPECT_EQ(LevelGenerator::terrainsPassed, 0);
        EXPECT_EQ(LevelGenerator::currentStage, 1);
        EXPECT_TRUE(DialogQuillo::quilloCanSpeak && DialogQuillo::noTutorial);
        harness::StartFlight(game);
    }
};

class FirstLaunch : public TutorialJourney {
protected:
    FirstLaunch() : TutorialJourney({.firstLaunch = true}) {}
};

TEST_F(FirstLaunch, LeadsIntoTheTutorialBeforeAnyPopupAndNeverAgain) {
    game.Open("Splash");
    ASSERT_TRUE(Reaches("Tutorial", 5));
    game.Run(20);
    EXPECT_FALSE(Scenes::Find("MainMenuView") || Scenes::Find("PlayerNameInputUI") || Scenes::Find("DailyUI"));
    EXPECT_FALSE(IsShown("BossMessageText")) << "the timeline waits for the start circle";

    // The flight has not begun when the game crashes, so whatever keeps the tutorial from coming
    // back cannot depend on finishing it.
    game.Crash();
    game.Open("Splash");
    harness::ReachHome(game);
    EXPECT_EQ(Store::GetInt("TutorialCompleted"), 1) << "the mentor has yet to show the hangar";
}

TEST_F(FirstLaunch, TheWindKeepsTheStartCircleCompanyUntilTheFlightBegins) {
    game.Open("Splash");
    ASSERT_TRUE(Reaches("Tutorial", 5));
    const auto wind = [] { return SoundManager::Instance()->cloudsPassing->IsPlaying(); };
    game.Run(20);
    EXPECT_TRUE(wind()) << "a newcomer who takes his time still hears the sky";
    harness::StartFlight(game);
    game.Run(0.1f);
    EXPECT_FALSE(wind());
}

TEST_F(TutorialJourney, LiftingTheFingerWhenAskedBringsTheLessonWhichOnlyAWeaponEnds) {
    TakeOff();
    ExpectLine(4.7f, "Hoshel-Sensei", "Tap, hold & move your finger to navigate the plane!");
    game.Release(); // too early to count
    ExpectLine(18.8f, "Hoshel-Sensei", "Collect stars to buy upgrades & weapons for your plane!");
    ExpectLine(28, "Hoshel-Sensei", "Release finger to use super weapons!");
    game.Release();
    game.Run(2);
    EXPECT_EQ(TextOf("BossMessageTextForce"), "Click on weapon to use it!");
    EXPECT_FALSE(IsShown("BossMessageText"));
    EXPECT_FALSE(harness::CanTap("PauseButton"));

    const Vec3 place = Tut_QuilloPlane::Instance()->object->LocalPosition();
    // A drag during the lesson must neither steer nor end it. The scale stays at 0.01, a tenth of
    // the usual slow motion, and x stays within 0.001.
    game.Drag({360, 150}, {80, 250}, 4);
    EXPECT_EQ(Time::Scale(), 0.01f);
    EXPECT_NEAR(Tut_QuilloPlane::Instance()->object->LocalPosition().x, place.x, 1e-3);

    // Using a weapon is what ends the lesson: time returns to 1 at once and the laser count drops
    // to 0.
    Tap(ShopButton("Laser", "ButtonUse"));
    EXPECT_EQ(Time::Scale(), 1);
    EXPECT_EQ(hero.laserWeaponNumber, 0);
    EXPECT_FALSE(IsShown("BossHealthArmorScoreHolderForce"));
    ExpectLine(39, "Hoshel-Sensei", "Upgrade your weapons in the hangar.");
    EXPECT_EQ(Scenes::At("BossDialogHolder/AnimationHolder")->LocalScale().x, 1);
}

TEST_F(TutorialJourney, AFingerThatIsNeverLiftedGetsTheLessonAllTheSame) {
    TakeOff();
    FlyTo(29.9f);
    game.Run(5.5f);
    // The timeline moves by less than about 0.2 second while 5.5 seconds pass, so the lesson must
    // have opened without a release. At a scale of 0.01, 5.5 seconds add only 0.055.
    EXPECT_LT(Clock(), 30.1f);
    EXPECT_TRUE(TextOf("BossMessageTextForce").starts_with("You didn't release your finger"));
    Tap(ShopButton("Bomb", "ButtonUse"));
    EXPECT_EQ(TutorialEvents::expectingRelease, Lesson::Done);
    EXPECT_EQ(Time::Scale(), 1);
}

TEST_F(TutorialJourney, APauseIsNoAnswerToTheMentorAndOutlastsTouches) {
    TakeOff();
    FlyTo(22.9f);
    game.Release();
    game.Run(2); // in slow motion, past the request
    ASSERT_EQ(TutorialEvents::expectingRelease, Lesson::AwaitingRelease);
    Tap("PauseButton");
    // This touch and its end come while the game is paused. They may not count as the release the
    // mentor waits for, nor set time going.
    game.Drag({20, 100}, {20, 200}, 1);
    EXPECT_EQ(Time::Scale(), 0);
    Tap("ResumeButton");
    // Getting this far shows that the lesson still came to its end after the pause.
    FlyTo(40);
}

TEST_F(TutorialJourney, ZezuzeTalksFightsAndEndsItWhereverTheHeroHides) {
    // Two opposite corners, each in a flight of its own, to show that the last attack leaves no
    // place to hide.
    for (const Vec2& corner : {Vec2(0, 0), Vec2(719, 1100)}) {
        TakeOff();
        ExpectLine(49.2f, "Hoshel-Sensei", "Beware! This is a very powerful enemy!");
        EXPECT_FALSE(IsShown("BossMessageTextForce")) << "although the autopilot cut the lesson short";
        ExpectLine(58.2f, "Zezuze", "Zezuze: Mighty Zezuze crunch you in no time! Foolish little quillo!");
        FlyTo(61);
        EXPECT_TRUE(IsShown("QuilloMessageText"));
        FlyTo(67.9f);
        EXPECT_TRUE(harness::ArmedParts(*Boss()).empty());
        ExpectLine(96.2f, "Zezuze", "This ends now!");

        game.Drag(Input::TouchPosition(), corner, 1);
        game.Press(corner);
        // Even a shield raised just before the attack must not keep the hero alive.
        Tut_QuilloPlane::Instance()->ActivateShield();
        ASSERT_TRUE(game.RunUntil([&] { return hero.health == 0; }, 3.4f));
        EXPECT_TRUE(IsShown("BombCloud"));
        // Reaches runs the game while it waits, so this pair sets a window: the comic comes
        // between 6.8 and 7.2 seconds after the hero's death, not sooner.
        EXPECT_FALSE(Reaches("ComicScene", 6.8f));
        ASSERT_TRUE(Reaches("ComicScene", 0.4f));
        EXPECT_TRUE(DialogQuillo::quilloCanSpeak && DialogQuillo::noTutorial);
    }
}

TEST_F(TutorialJourney, ANewcomerWhoWeavesBlindlyLivesToSeeTheSecretWeapon) {
    TakeOff();
    game.Run(30);
    Tap(ShopButton("Blades", "ButtonUse"));
    game.Press(harness::StartCirclePoint());
    const auto weaveUntilDead = [&] {
        // x swings between 180 and 540 and y stays at 240. The swing follows the timeline, so one
        // full sweep takes about 6.3 of its seconds.
        Input::Move({360 + 180 * std::sin(Clock()), 240});
        return hero.health == 0;
    };
    ASSERT_TRUE(game.RunUntil(weaveUntilDead, 75));
    // The cloud belongs to the last attack, so seeing it tells this death from an earlier one in
    // the fight.
    EXPECT_TRUE(IsShown("BombCloud")) << Clock();
}

TEST_F(TutorialJourney, TheBossesArrivalAndLastWordsEndSlowMotion) {
    TakeOff();
    for (const float second : {43.0f, 95.0f}) {
        FlyTo(second - 0.2f);
        game.Release();
        ASSERT_LT(Time::Scale(), 1);
        // At a scale of 0.1 the 0.2 second left before the event lasts 2 seconds, so 3 are enough
        // to pass it.
        game.Run(3);
        EXPECT_EQ(Time::Scale(), 1) << second;
        EXPECT_FALSE(IsShown("SlowTimeScreen/AnimationHolder"));
    }
}

TEST_F(TutorialJourney, ACrashDuringTheLessonStillLeadsToTheComic) {
    TakeOff();
    FlyTo(24);
    game.Release();
    Tut_QuilloPlane::Instance()->TakeDamage(9999);
    game.Run(1);
    // The weapon buttons must be gone after the death, or a tap on one could still act on a hero
    // who has crashed.
    EXPECT_FALSE(harness::CanTap(ShopButton("Bomb", "ButtonUse")));
    EXPECT_TRUE(Reaches("ComicScene", 6.2f));
}

TEST_F(TutorialJourney, GoingHomeDuringTheTalkLeavesTheStagesTheirAnswerAndBoss) {
    harness::SaveReturningPlayer();
    for (const float second : {10.0f, 60.0f}) {
        TakeOff();
        FlyTo(second);
        // The flags must not both be set while someone talks. Otherwise the check after leaving
        // would prove nothing.
        ASSERT_FALSE(DialogQuillo::quilloCanSpeak && DialogQuillo::noTutorial);
        LeaveByPause("HomeButton");
        ASSERT_TRUE(Reaches("Bootstrap", 2.2f));
        EXPECT_TRUE(DialogQuillo::quilloCanSpeak && DialogQuillo::noTutorial) << second;
        harness::ReachHome(game);
        harness::EnterStage(game, 1);
    }
}

TEST_F(TutorialJourney, RestartBeginsACleanRunInTheWoods) {
    TakeOff();
    FlyTo(60);
    LeaveARunBehind();
    LeaveByPause("RestartButton");
    ASSERT_TRUE(Reaches("Woods", 2.2f));
    ExpectCleanRun();
}

TEST_F(TutorialJourney, BeatingZezuzeClearsTheStageAndBeginsACleanRun) {
    TakeOff();
    BeatBoss();
    LeaveARunBehind();
    game.Run(11);
    EXPECT_EQ(TextOf("StageText"), "STAGE 1");
    EXPECT_FALSE(IsShown("CheckpointHolder"));
    // Winning the tutorial counts as no stage: it shows STAGE 1, has no checkpoint and writes no
    // MaxStage. The stars are saved all the same.
    EXPECT_FALSE(Store::Has("MaxStage"));
    EXPECT_EQ(HeroStateRecord::Read().stars, hero.stars);
    Tap("PauseButton"); // a pause from here on could be shut in behind the door
    ASSERT_TRUE(game.RunUntil([] { return Scenes::ActiveIndex() >= 2; }, 5));
    game.Release();
    ExpectCleanRun();
}

TEST_F(TutorialJourney, TheHomeScreenPlaysItAgainFromTheStart) {
    harness::SaveReturningPlayer();
    TakeOff();
    BeatBoss();
    ASSERT_TRUE(game.RunUntil([] { return Scenes::ActiveIndex() >= 2; }, 20));
    game.Release();
    harness::OpenHome(game);

    Tap("ReplayTutorial");
    ASSERT_TRUE(Reaches("Tutorial", 2.2f));
    game.Run(5);
    EXPECT_FALSE(Scenes::Find("MainMenuView"));
    EXPECT_EQ(Clock(), 0);
    EXPECT_EQ(TextOf("ScoreText"), "SCORE: 0");
    ExpectLine(4.7f, "Hoshel-Sensei", "Tap, hold & move your finger to navigate the plane!");
    EXPECT_TRUE(Scenes::FindByType<Tut_Enemy>());
    FlyTo(42);
    EXPECT_EQ(TutorialEvents::expectingRelease, Lesson::Done);
    // The index is static and the first play has already advanced it, so 8 here shows that the
    // replay counted from the start.
    EXPECT_EQ(Tut_SetEnemyWave::currentIndex, 8);

    // A ninth chooser, placed at the spawn point after eight waves are used up, must be left
    // without a wave.
    const Handle<Object> ninth = game.Spawn(R"(return require("enemies").chooser { class = Tut_SetEnemyWave })");
    ninth->SetPosition(Scenes::At("Rig/Spawn")->Position());
    game.Step(5);
    EXPECT_FALSE(ninth->Require<WaveChooser>()->EnemyWave);
}

} // namespace
