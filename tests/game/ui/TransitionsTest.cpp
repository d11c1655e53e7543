/*
 * Runs screen transitions on a SceneDirector spawned for the test and checks callbacks, blending,
 * loading waits and scene loaders. Start and RunWith hand a transition to the director; Finish
 * steps the game until it is over and checks what is left behind. A test that starts several calls
 * Finish between them, as they share one director and one camera.
 */
#include "game/core/Hooks.h"
#include "game/ui/transitions/Transitions.h"
#include "support/GameTest.h"

namespace {

using namespace Common;

class Transitions : public GameTest {
protected:
    template <class T>
    void Start(float duration) {
        const auto transition = std::make_shared<T>();
        transition->duration = duration;
        director.Transition(transition);
    }
    // A failed ASSERT here leaves only this helper, so the calling test goes on to its own checks.
    void Finish() {
        ASSERT_TRUE(game.RunUntil([&] { return !director.IsRunningTransition(); }));
        game.Step();
        EXPECT_EQ(director.object->ChildCount(), 1) << "only the overlay camera is left";
        EXPECT_FALSE(director.OverlayCamera()->object->IsActive());
    }
    // The loader is moved into the transition, so each call needs a new one.
    void RunWith(std::unique_ptr<SceneLoader> loader) {
        const auto transition = std::make_shared<SceneTransitionSequential>();
        transition->sceneLoader = std::move(loader);
        director.Transition(transition);
        Finish();
    }

    SceneDirector& director = *game.Spawn(R"(return require("app").sceneDirector())")->Require<SceneDirector>();
    Handle<Camera> camera =
        game.Spawn(R"(return { name = "Eye", Camera { backgroundColor = "#ff0000" } })")->Get<Camera>();
};

TEST_F(Transitions, AFadeCallsBackInOrderAndChangesThingsWhileTheScreenIsCovered) {
    std::string calls;
    const auto fade = std::make_shared<TransitionFade>();
    // Each half takes 0.3335 s, or 20.01 frames at 60 a second, so it ends on the 21st frame:
    // hence 21 and 42 below.
    fade->duration = 0.667f;
    fade->color = {0, 0, 1};
    fade->tweenOut = Utils::TweenType::Back_EaseIn;
    fade->onStepOutEnter = [&] { calls += fmt::format("out@{} ", Time::Frame()); };
    fade->onStepOutDidFinish = [&] { calls += fmt::format("covered@{} ", Time::Frame()); };
    fade->onStepInEnter = [&] { calls += "in "; };
    fade->onStepInDidFinish = [&] { calls += fmt::format("clear@{}", Time::Frame()); };
    director.Transition(fade);
    game.Step(5);
    EXPECT_EQ(game.Picture().At(0, 0), (Pixel{255, 0, 0, 255})) << "the curve is below 0 here";
    // 5 + 16 steps reach frame 21, when the colour covers even the far corner.
    game.Step(16);
    EXPECT_EQ(game.Picture().At(719, 1279), (Pixel{0, 0, 255, 255}));
    Finish();
    EXPECT_EQ(calls, "out@0 covered@21 in clear@42");
}

TEST_F(Transitions, ACrossFadeBlendsTheOldPictureWithTheNewAndGivesTheCamerasBack) {
    game.Picture();
    Start<TransitionCrossFade>(2);
    game.Step();
    // The old picture was taken while the camera was red, so blue can come only from the new one.
    camera->backgroundColor = {0, 0, 1};
    game.Run(0.55f);
    const Pixel blend = game.Picture().At(360, 640);
    EXPECT_NEAR(blend.r, 128, 15);
    EXPECT_NEAR(blend.b, 128, 15);
    Finish();
    EXPECT_EQ(game.Picture().At(360, 640), (Pixel{0, 0, 255, 255}));
}

TEST_F(Transitions, AZeroDurationEndsAtOnceWithNoNaN) {
    Start<TransitionBlur>(0);
    Finish();
    Start<TransitionFade>(0);
    // Read before any step: a progress of 0 / 0 would give NaN here, which is not equal to 1.
    EXPECT_EQ(Scenes::At("TransitionFade")->Require<MeshRenderer>()->material->color.a, 1);
    Finish();
    Start<TransitionCrossFade>(0);
    Finish();
    EXPECT_TRUE(camera->enabled && !camera->targetTexture);
}

TEST_F(Transitions, LoadingWaitsForItsSignalAndForItsMinimumTime) {
    // One signal comes before the minimum of 1 s and must wait for it; the other comes after and
    // ends the loading at 2 s.
    for (const float signalAt : {0.2f, 2.0f}) {
        const auto loading = std::make_shared<TransitionLoading>();
        const double start = Time::Real();
        double took = 0;
        loading->minDuration = 1;
        loading->OnFinishedLoading = [&] { took = Time::Real() - start; };
        director.Transition(loading);
        game.Run(signalAt);
        loading->LoadingFinished();
        Finish();
        EXPECT_NEAR(took, std::max(signalAt, 1.0f), 0.05);
    }
}

TEST_F(Transitions, LoadersAddRemoveAndReplaceContent) {
    // The order matters, as each loader works on what the one before it left. The last two replace
    // the content, so the camera's handle goes empty.
    RunWith(std::make_unique<SceneFileLoader>("Splash"));
    EXPECT_TRUE(Scenes::Find("ProgressBar") && camera);
    RunWith(std::make_unique<UnloadSceneFileLoader>("Splash"));
    EXPECT_TRUE(!Scenes::Find("ProgressBar") && camera);
    RunWith(std::make_unique<SceneTemplateLoader>("UI/GamePlayView"));
    EXPECT_TRUE(Scenes::Find("SceneRoot/HomeButton") && !camera);
    RunWith(std::make_unique<SceneDefaultEmptyLoader<GlobalVariables>>());
    EXPECT_FALSE(Scenes::Find("SceneRoot"));
    EXPECT_EQ(Scenes::FindByType<GlobalVariables>()->object->name, "EmptySceneRoot");
}

} // namespace
