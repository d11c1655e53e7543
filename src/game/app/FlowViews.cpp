/*
 * Connects the screens to the rest of the application through callbacks. The menu and the
 * game-play controller call theirs when one of their operations runs, and do nothing if none is
 * set. The loading view empties its bar, fills it in two coroutine steps and then reports that it
 * is complete.
 */
#include "game/app/FlowViews.h"

#include "engine/animation/Tween.h"
#include "game/audio/SoundManager.h"
#include "game/menus/MainMenuManager.h"
#include "game/ui/screens/UIManager.h"

const Registered<MainMenuView, GamePlay::GamePlayView, GamePlay::GamePlayController, LoadingScreenView> registered;

void MainMenuView::Describe(TypeInfo<MainMenuView>& type) {
    type.Field("_mainMenuManager", &MainMenuView::_mainMenuManager);
    type.Operation("ClickPlay", &MainMenuView::ClickPlay);
}

void MainMenuView::Init() {
    SoundManager::Instance()->Play_MenuMusic();
    // Needs _mainMenuManager to be set already. The callback keeps a handle to the view, not a
    // bare pointer.
    _mainMenuManager->OnEnterGamePlay = [view = Handle<UIController>(this)] {
        Common::UI::UIManager::Instance()->ReleaseUI(view, true);
    };
}

void MainMenuView::ClickPlay() const {
    if (OnPlay) OnPlay();
}

void GamePlay::GamePlayController::Describe(TypeInfo<GamePlayController>& type) {
    type.Operation("BackToMainMenu", &GamePlayController::BackToMainMenu);
}

void GamePlay::GamePlayController::BackToMainMenu() const {
    if (OnLose) OnLose();
}

void LoadingScreenView::Describe(TypeInfo<LoadingScreenView>& type) {
    type.Field("_progressBar", &LoadingScreenView::_progressBar);
}

Routine LoadingScreenView::Loading() {
    _progressBar->fillAmount = 0;
    co_await FillTo(0.8f, 2);
    co_await FillTo(1, 0.5f);
    if (OnComplete) OnComplete();
}

Routine LoadingScreenView::FillTo(float amount, float seconds) {
    // The tween starts from the bar's current fill, so the second call in Loading goes from 0.8 to
    // 1. It is a local of the coroutine and lives until the loop has ended.
    Tween tween(*this);
    tween.Append(Tween::To([this] { return _progressBar->fillAmount; },
                           [this](float fill) { _progressBar->fillAmount = fill; }, amount, seconds));
    while (tween.IsRunning()) co_await NextFrame();
}
