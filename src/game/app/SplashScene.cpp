/*
 * Runs the splash screen: OnStart records the launch and starts LoadScene, which waits two
 * seconds, then adds 0.05 to the bar every 0.05 seconds and loads the next scene once it is full.
 */
#include "game/app/SplashScene.h"

#include <limits>

const Registered<SplashScene> registered;

void SplashScene::Describe(TypeInfo<SplashScene>& type) {
    type.Field("progressText", &SplashScene::progressText);
    type.Operation("LoadFirstScene", &SplashScene::LoadFirstScene);
}

Routine SplashScene::Load() {
    co_await NextFrame();
}

void SplashScene::OnStart() {
    sceneToLoad = "Bootstrap";
    progressBar = Scenes::At("ProgressBar")->Require<Image>();
    // The upper limit is one below the greatest int, so that adding 1 cannot overflow.
    appStartedNumber = Store::GetIntWithin("appStartedNumber", 0, std::numeric_limits<int>::max() - 1) + 1;
    Store::SetInt("appStartedNumber", appStartedNumber);
    StartRoutine(LoadScene());
}

Routine SplashScene::LoadScene() {
    co_await Seconds(2);
    while (progress < 1) {
        progress += 0.05f;
        progressBar->fillAmount = progress;
        progressText->text = fmt::format("{:.0f}%", progress * 100);
        co_await Seconds(0.05f);
    }
    LoadFirstScene();
}
