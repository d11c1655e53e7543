// The states of the application's flow. Each shows its screen when it is entered and releases it when it is left.
#pragma once

#include "game/app/FlowViews.h"
#include "game/app/StateMachine.h"

namespace Base {

/// Asks for the main menu at once.
class InitState final : public State {
public:
    void OnEnter() override;
};

} // namespace Base

class MainMenuState final : public State {
public:
    void OnEnter() override;
    void OnExit() override;

private:
    Handle<MainMenuView> _view;
};

/// Stages are scenes of their own, and do not pass through this state.
class GamePlayState final : public State {
public:
    void OnEnter() override;
    void OnExit() override;
    void LoadGamePlay() {}

private:
    void OnEndGame();

    Handle<GamePlay::GamePlayController> _controller;
    Handle<GamePlay::GamePlayView> _view;
};

class LoadingState final : public State {
public:
    void OnEnter() override;
    void OnExit() override;

    std::function<void()> OnComplete;

private:
    Handle<LoadingScreenView> _loadingScreen;
};
