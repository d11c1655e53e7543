/*
 * Moves the application between screens. A state that shows a view ties the view's or controller's
 * callbacks to a request for the next state, and hands the view back on exit. Start-up, loading
 * and the end of a game lead to the main menu, which leads to play.
 */
#include "game/app/FlowStates.h"

#include "game/app/GameFlow.h"
#include "game/menus/MainMenuManager.h"

using Common::UI::UIManager;

void Base::InitState::OnEnter() {
    GameFlow::RequestStateChange(this, MainMenuPayload(), false);
}

void MainMenuState::OnEnter() {
    _view = GameFlow::ShowUI<MainMenuView>(false);
    _view->Init();
    _view->OnPlay = [this] { GameFlow::RequestStateChange(this, GamePlayPayload()); };
    GameFlow::_instance->MainMenuManager = _view->MainMenuManager();
    _view->MainMenuManager()->loadingDoor = GameFlow::_instance->LoadingDoorMenu;
}

void MainMenuState::OnExit() {
    UIManager::Instance()->ReleaseUI(_view, false);
}

void GamePlayState::OnEnter() {
    _view = GameFlow::ShowUI<GamePlay::GamePlayView>(false);
    _controller = _view->object->Require<GamePlay::GamePlayController>();
    // Winning and losing share one handler, so both return to the main menu.
    _controller->OnWin = _controller->OnLose = [this] { OnEndGame(); };
}

void GamePlayState::OnExit() {
    UIManager::Instance()->ReleaseUI(_view, true);
}

void GamePlayState::OnEndGame() {
    GameFlow::RequestStateChange(this, MainMenuPayload());
}

void LoadingState::OnEnter() {
    _loadingScreen = GameFlow::ShowUI<LoadingScreenView>(false);
    // Set before the routine starts, so that its end cannot be missed.
    _loadingScreen->OnComplete = [this] { GameFlow::RequestStateChange(this, MainMenuPayload()); };
    _loadingScreen->StartRoutine(_loadingScreen->Loading());
}

void LoadingState::OnExit() {
    UIManager::Instance()->ReleaseUI(_loadingScreen, false);
}
