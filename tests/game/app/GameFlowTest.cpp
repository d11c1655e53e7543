/*
 * Checks the way through the game's screens: the splash, the menu, the game play view, a stage and
 * back. Requests to change state go to GameFlow, which fades from one view to the next and keeps
 * input off meanwhile. The tests use that input switch to tell when a change is over. Managers and
 * the menu are expected to outlive the changes around them, so handles taken early are compared
 * again later.
 */
#include <limits>

#include "game/app/GameFlow.h"
#include "game/audio/SoundManager.h"
#include "game/ui/transitions/SceneDirector.h"
#include "harness/Menus.h"
#include "harness/Widgets.h"
#include "support/GameTest.h"

namespace {

using Common::UI::UIManager;

class Flow : public GameTest {
protected:
    Flow() { harness::SaveReturningPlayer(); }

    static bool InputIsOn() { return UIManager::Instance()->IsUIInteractable(); }
    // Call it right after a request: input has to be off already and must return within 0.75
    // seconds. A failed ASSERT leaves this helper but not the test that called it.
    void WaitForFade() {
        EXPECT_FALSE(InputIsOn());
        ASSERT_TRUE(game.RunUntil(InputIsOn, 0.75f));
    }
};

TEST_F(Flow, TheSplashFillsItsBarAndLeadsThroughTheFadeToTheMenuAndItsMusic) {
    game.Open("Splash");
    game.Run(2.07f);
    EXPECT_EQ(harness::TextOf("ProgressText"), "10%");
    std::string last;
    ASSERT_TRUE(game.RunUntil([&] {
        // The label is read while the splash is still the active scene, so the last value before
        // the switch is kept.
        if (Scenes::ActiveName() == "Splash") last = harness::TextOf("ProgressText");
        return Scenes::ActiveName() == "Bootstrap";
    }));
    EXPECT_EQ(last, "100%");
    EXPECT_NEAR(Time::Now(), 3, 0.1);

    game.Run(0.3f);
    // The scene has changed, but the menu view is not there yet; it appears during the fade that
    // follows.
    EXPECT_FALSE(Scenes::Find("MainMenuView"));
    WaitForFade();
    EXPECT_TRUE(Scenes::At("MainMenuView")->IsActive());
    EXPECT_TRUE(SoundManager::Instance()->menuMusic->IsPlaying());
}

TEST_F(Flow, TheSplashCountsLaunchesWithoutOverflowing) {
    constexpr int most = std::numeric_limits<int>::max();
    game.Open("Splash");
    EXPECT_EQ(Store::GetInt("appStartedNumber"), 1);
    // An ordinary count goes up by one, a negative one starts again at 1, and the largest int
    // stays as it is because adding to it would overflow.
    for (const auto& [stored, counted] : {std::pair{4, 5}, {-7, 1}, {most, most}}) {
        Store::SetInt("appStartedNumber", stored);
        game.Open("Splash");
        EXPECT_EQ(Store::GetInt("appStartedNumber"), counted);
    }
}

TEST_F(Flow, TheMenuIsKeptWhileTheGamePlayViewComesAndGoes) {
    harness::OpenHome(game);
    const Handle<MainMenuView> menu = Scenes::FindByType<MainMenuView>();
    // Asking for the state that is already showing still runs a whole fade, and the same menu
    // object must come through it.
    GameFlow::RequestStateChange(this, MainMenuPayload());
    WaitForFade();
    GameFlow::RequestStateChange(this, LoadingPayLoad());
    WaitForFade();
    EXPECT_TRUE(menu->IsActive());

    menu->ClickPlay();
    WaitForFade();
    EXPECT_TRUE(game.Logged("change state GamePlayState"));
    // The handle still works here: the menu is hidden, not destroyed. The game play view, in
    // contrast, is gone after the way home.
    EXPECT_FALSE(menu->object->IsActive());

    harness::TapWidget(game, "GamePlayView/HomeButton");
    WaitForFade();
    EXPECT_FALSE(Scenes::Find("GamePlayView"));
    EXPECT_TRUE(menu->IsActive());
}

TEST_F(Flow, AStageEndsTheFlowAndComingHomeStartsANewOneWithTheSameManagers) {
    harness::OpenHome(game);
    const Handle<UIManager> screens = UIManager::Instance();
    harness::EnterStage(game, 1);
    EXPECT_FALSE(Scenes::Find("MainMenuView"));
    // The flow ended with the stage, so the request must be ignored and start no transition.
    GameFlow::RequestStateChange(this, MainMenuPayload());
    EXPECT_FALSE(Common::SceneDirector::Instance()->IsRunningTransition());

    harness::OpenHome(game);
    // Comparing with the handle from before the stage shows that the manager is the same object,
    // not a replacement.
    EXPECT_EQ(Scenes::FindAllByType<UIManager>(), std::vector{screens});
    EXPECT_EQ(Scenes::FindAllByType<Common::SceneDirector>().size(), 1U);
}

TEST_F(Flow, TheDoorSilencesEffectsWhileItIsShutButNeverUndoesThePlayersChoice) {
    harness::OpenHome(game);
    harness::EnterStage(game, 1);
    // The door is shut on arrival and has opened a second later, when the switch must be back at
    // 1.
    EXPECT_EQ(SoundManager::soundOn, 0);
    game.Run(1);
    EXPECT_EQ(SoundManager::soundOn, 1);

    harness::OpenHome(game);
    harness::TapWidget(game, "Tiles/Settings");
    // This tap turns effects off. The door must then leave the switch at 0 when it opens, not
    // restore 1.
    harness::TapWidget(game, "SoundOn");
    harness::ClosePopup(game, "SettingsUI");
    harness::EnterStage(game, 1);
    game.Run(1);
    EXPECT_EQ(SoundManager::soundOn, 0);
}

TEST_F(Flow, TheLoadingStateFillsItsBarAndThenAsksForTheMenu) {
    harness::OpenHome(game);
    LoadingState loading;
    StateMachine machine;
    machine.ChangeState(loading);
    // A state has to be added before it can be entered; asking too early reports an error and the
    // machine stays usable.
    ExpectError("Cannot transition to LoadingState: State was not added");

    // The same state twice in one list: the second is reported and skipped.
    machine.AddStates({&loading, &loading});
    EXPECT_TRUE(game.Logged("State is already added: LoadingState"));
    machine.ChangeState<LoadingState>();
    const Handle<Object> bar = Scenes::At("LoadingScreenView/Plate/ProgressBar");
    game.Run(2);
    // The bar gains 0.4 a second, so it is full after 2.5 seconds. The 2.6 seconds run in total
    // end just after that, with the fade under way.
    EXPECT_NEAR(bar->Require<Image>()->fillAmount, 0.8f, 0.02f);
    game.Run(0.6f);
    WaitForFade();
    // Shutting down leaves the current state, which hides its view.
    machine.Shutdown();
    EXPECT_FALSE(bar->IsActive());
}

} // namespace
