// Pause, keep playing, game over, restart and quit, as a player goes through them.
#include "engine/physics/Collider.h"
#include "support/FlightTest.h"

namespace {

using harness::CanTap;
using harness::TapWidget;
using harness::TextOf;

// These tests read the state of the flight from Time::Scale: 0 is a pause, 0.1 the slow motion
// after the finger lifts, and 1 normal time.
class StageScreensTest : public FlightTest {
protected:
    // Focus is back before the single step runs, so a pause caused by the loss has to outlast the
    // return.
    void LoseFocus() {
        game.SetFocus(false);
        game.SetFocus(true);
        game.Step();
    }

    // Asks for a button that can be tapped, not one that merely exists, and gives it 2 seconds to
    // become so.
    bool Shows(std::string_view button) {
        return game.RunUntil([&] { return CanTap(button); }, 2);
    }

    // The handle turns false when the old plane is destroyed. That shows the scene has gone even
    // if the next one has the same name.
    bool Leaves() {
        const Handle<QuilloPlane> old = Plane();
        return game.RunUntil([&] { return !old; }, 3);
    }
};

TEST_F(StageScreensTest, TheBackKeyPausesStepsBackThroughThePanelsAndResumes) {
    TakeOff();
    game.Back();
    game.Release();
    EXPECT_EQ(TextOf("StageText"), "STAGE 1");
    const Vec3 pausedAt = Plane()->object->Position();
    TapWidget(game, "HomeButton");
    EXPECT_TRUE(Shows("StayButton"));
    // The game is already paused here, so losing focus must leave the open panel alone. The back
    // key then goes up one panel, from StayButton to ResumeButton.
    LoseFocus();
    game.Back();
    EXPECT_TRUE(Shows("ResumeButton"));
    EXPECT_EQ(Plane()->object->Position(), pausedAt);

    game.Back();
    // The finger was lifted before the pause, so resuming leads back to slow motion and not to
    // full speed.
    EXPECT_EQ(Time::Scale(), 0.1f);
    EXPECT_TRUE(TouchFlies());
}

TEST_F(StageScreensTest, AfterAnyPauseEvenTheShortestTouchRestoresNormalTime) {
    // Each entry brings the game to a moment that treats time in its own way. The comma operator
    // runs the steps in order within one expression, and each entry opens or takes off anew, so
    // nothing is left from the one before.
    const std::vector<std::pair<const char*, std::function<void()>>> moments{
        {"before the start", [&] { Open(); }},
        {"while slow motion is blocked",
         [&] { TakeOff(), Controller()->dontSlowTime = HeroController::SlowingBlockedForGood; }},
        {"as the boss arrives", [&] { TakeOff(), Controller()->BeginBossArrival(); }},
        {"in a revival", [&] { TakeOff(), Crash(), PopUpHandler::Instance()->WatchVideoCompleted(""); }},
    };
    for (const auto& [moment, reach] : moments) {
        reach();
        game.Release();
        TapWidget(game, "PauseButton");
        EXPECT_EQ(Time::Scale(), 0) << moment;
        TapWidget(game, "ResumeButton");
        game.Run(0.3f);
        game.Tap({60, 240}); // clear of the skill bar and the start circle
        game.Run(0.3f);
        EXPECT_EQ(Time::Scale(), 1) << moment;
    }
}

TEST_F(StageScreensTest, APauseAsTheFlightSettlesInStillAnswersTheBackKey) {
    // 31 rounds, one for each frame count from 10 to 40, so that the pause falls on every frame of
    // that span.
    for (int frames = 10; frames <= 40; ++frames) {
        Open();
        game.Press(harness::StartCirclePoint());
        game.Step(frames);
        game.Release();
        game.Tap(harness::PointOn("PauseButton"));
        ASSERT_EQ(Time::Scale(), 0) << frames << " frames after the start";
        game.Back();
        EXPECT_EQ(Time::Scale(), 0.1f) << frames << " frames after the start";
    }
}

TEST_F(StageScreensTest, LosingFocusPausesOnlyAFlightThatGoesOn) {
    Open();
    LoseFocus();
    EXPECT_EQ(Time::Scale(), 1) << "before the first touch";

    harness::StartFlight(game);
    // The same loss of focus is tried with the flag on and then off. Only the second may pause,
    // which shows that the flag made the difference.
    PopUpHandler::Instance()->ProgresQuitChange(true);
    LoseFocus();
    EXPECT_GT(Time::Scale(), 0) << "while it is told not to";
    PopUpHandler::Instance()->ProgresQuitChange(false);
    LoseFocus();
    EXPECT_EQ(Time::Scale(), 0);

    TakeOff();
    Crash();
    LoseFocus();
    // After a crash the offer must still come up and be within reach, not hidden by a pause panel.
    EXPECT_TRUE(Shows("KeepPlayingButton"));

    TakeOff();
    LevelGenerator::Instance()->StageClear();
    LoseFocus();
    EXPECT_GT(Time::Scale(), 0);
}

TEST_F(StageScreensTest, QuittingForfeitsTheStarsAndNothingCanFreezeTheWayOut) {
    TakeOff();
    Drop("StarHolder");
    game.Release();
    TapWidget(game, "PauseButton");
    TapWidget(game, "HomeButton");
    TapWidget(game, "QuitButton");
    // Losing focus, the back key and a touch each act on time during a flight. Once quitting is
    // confirmed they must leave the scale at 1, or the change of scene could stall.
    LoseFocus();
    game.Back();
    game.Tap(Playfield);
    EXPECT_EQ(Time::Scale(), 1);

    ASSERT_TRUE(Leaves());
    EXPECT_EQ(Scenes::ActiveName(), "Bootstrap");
    // Stars are paid into the wallet only by other ways out, so the coins stay at 0.
    EXPECT_EQ(Wallet()->Coin(), 0);
}

TEST_F(StageScreensTest, EverySceneStartsAtNormalTime) {
    TakeOff();
    game.Release();
    ASSERT_EQ(Time::Scale(), 0.1f);
    game.Open("Bootstrap");
    EXPECT_EQ(Time::Scale(), 1);
}

TEST_F(StageScreensTest, KeepingPlayingCostsDiamondsOnceAndIsOfferedOnceARun) {
    Store::SetInt("CURRENT_COIN", 9000);
    // One diamond short of the price of 552, so the first tap must leave the wallet at 551 and the
    // plane dead.
    Store::SetInt("CURRENT_DIAMOND", 551);
    harness::SetUpgradeLevels(1);
    TakeOff(3);
    PopUpHandler::Instance()->Ressurect(); // alive
    LevelGenerator::terrainsPassed = 6;
    Crash();
    EXPECT_TRUE(game.Logged("Hiding Rig/Hero/AnimationHolder/Ship"));
    TapWidget(game, "KeepPlayingButton");
    EXPECT_EQ(TextOf("StarsNumberTextKeepPlaying"), "552");
    EXPECT_EQ(TextOf("Currency/Diamond"), "551");
    EXPECT_TRUE(Plane()->IsDead());

    Wallet()->SetDiamond(2000);
    LevelGenerator::terrainsPassed = 0; // the price shown is the price paid
    // The revival is asked for directly, by the button and once more through Ressurect, yet it is
    // charged once: 2000 - 552 = 1448. The coins are never touched.
    PopUpHandler::Instance()->KeepPlaying();
    TapWidget(game, "KeepPlayingButton");
    PopUpHandler::Instance()->Ressurect();
    EXPECT_EQ(Wallet()->Diamond(), 2000 - 552);
    EXPECT_EQ(Wallet()->Coin(), 9000);
    Controller()->menuIsActive = true; // as a panel over the death would leave it

    game.Run(3.5f);
    EXPECT_FALSE(Controller()->menuIsActive);
    EXPECT_EQ(hero.health, 1100);
    EXPECT_EQ(hero.armor, 0);
    EXPECT_EQ(GameManager::Instance()->speed, 3);
    EXPECT_FALSE(Plane()->object->Require<Collider>()->enabled) << "untouchable for one more second";
    EXPECT_TRUE(TouchFlies());
    EXPECT_TRUE(Plane()->object->Require<Collider>()->enabled);

    // The offer was used up by the first death, so this one goes straight to game over.
    Crash();
    EXPECT_TRUE(Shows("RestartButton"));
    EXPECT_EQ(PopUpHandler::popupType, Popup::GameOver);
}

TEST_F(StageScreensTest, ATouchThatWasEndingSlowMotionDoesNotCoverTheOffer) {
    TakeOff();
    game.Release();
    // The lethal hit comes while this touch is still bringing time back from slow motion, with no
    // frame run between the two.
    game.Press(Playfield);
    Plane()->TakeDamage(99'999);
    game.Run(1);
    EXPECT_TRUE(CanTap("KeepPlayingButton"));
}

TEST_F(StageScreensTest, AMissingVideoIsExplainedOverTheOffer) {
    TakeOff();
    Crash();
    game.Run(1);
    // With no video announced yet, its absence changes nothing. Only after one has been offered
    // does the same call bring up the explanation, and the back key returns from that to the
    // offer.
    PopUpHandler::Instance()->IsKeepPlayingVideoAvailable(false);
    EXPECT_EQ(PopUpHandler::popupType, Popup::KeepPlaying) << "none was offered";

    PopUpHandler::Instance()->IsKeepPlayingVideoAvailable(true);
    EXPECT_TRUE(Shows("WatchVideoButton"));
    PopUpHandler::Instance()->IsKeepPlayingVideoAvailable(false);
    EXPECT_TRUE(Shows("OkButton"));
    game.Back();
    EXPECT_TRUE(Shows("KeepPlayingButton"));
}

TEST_F(StageScreensTest, GameOverKeepsOnlyABetterScore) {
    Store::SetInt("HIGHSCORE", 500);
    // 500 equals the stored record, so it is no new best and the old record is shown. 501 beats it
    // by one, hides the old record and is stored.
    for (const auto& [score, title] : {std::pair{500, "YOUR SCORE"}, {501, "NEW BEST SCORE"}}) {
        TakeOff();
        Plane()->AddScore(score);
        Crash();
        TapWidget(game, "NoThanksButton");
        EXPECT_EQ(TextOf("ScoreTitle"), title);
        EXPECT_EQ(TextOf("GameOverScoreText"), std::to_string(score));
        EXPECT_EQ(Scenes::At("PrevHighScore")->IsActiveSelf(), score == 500);
        EXPECT_EQ(Store::GetInt("HIGHSCORE"), score);
    }
    game.Back();
    ASSERT_TRUE(Leaves());
    EXPECT_EQ(Scenes::ActiveName(), "Bootstrap");
    EXPECT_EQ(PopUpHandler::popupType, Popup::Confirmation) << "as before a stage has begun";
}

TEST_F(StageScreensTest, ARestartCarriesNothingIntoTheNewRun) {
    TakeOff(5);
    game.Back();
    game.Release();
    TapWidget(game, "RestartButton");
    PopUpHandler::Instance()->LoadMainScene(); // too late
    game.Run(1);
    // Score, death and terrain count all change after the restart was asked for. None of them may
    // reach the new run or turn the restart into a game over.
    Plane()->AddScore(125);
    Plane()->TakeDamage(99'999);
    LevelGenerator::terrainsPassed = 3;

    ASSERT_TRUE(Leaves());
    game.Run(2);
    EXPECT_EQ(Scenes::ActiveName(), "Woods");
    EXPECT_EQ(TextOf("ScoreText"), "0");
    EXPECT_EQ(hero.numberOfKills, 0);
    EXPECT_EQ(LevelGenerator::currentStage, 1);
    EXPECT_EQ(LevelGenerator::terrainsPassed, 0);
    EXPECT_FALSE(GameManager::canMove);
    harness::StartFlight(game);
    EXPECT_TRUE(TouchFlies());
}

} // namespace
