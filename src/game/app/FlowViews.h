// The screens of the application's flow.
#pragma once

#include <functional>

#include "engine/ui/Image.h"
#include "game/ui/screens/UIController.h"

class MainMenuManager;

class MainMenuView final : public Common::UI::UIController {
public:
    static void Describe(TypeInfo<MainMenuView>& type);

    /// Starts the menu music, and has the view released once a stage is loading.
    void Init();
    void ClickPlay() const;
    Handle<::MainMenuManager> MainMenuManager() const { return _mainMenuManager; }

    std::function<void()> OnPlay;

private:
    Handle<::MainMenuManager> _mainMenuManager;
};

namespace GamePlay {

class GamePlayView final : public Common::UI::UIController {};

/// Tells the game-play state how a game ended.
class GamePlayController final : public Behaviour {
public:
    static void Describe(TypeInfo<GamePlayController>& type);

    void BackToMainMenu() const;

    std::function<void()> OnWin;
    std::function<void()> OnLose;
};

} // namespace GamePlay

/// A bar that fills in two and a half seconds.
class LoadingScreenView final : public Common::UI::UIController {
public:
    static void Describe(TypeInfo<LoadingScreenView>& type);

    void StartLoading(float /*timeOut*/) { StartRoutine(Loading()); }
    Routine Loading();

    std::function<void()> OnComplete;

private:
    Routine FillTo(float amount, float seconds);

    Handle<Image> _progressBar;
};
