/*
 * Defines named shots of the app's screens and transitions. Each function brings a fresh game to
 * one moment and leaves it standing there. Most begin from a home view without popups, start one
 * thing and run a chosen part of its length, so the time given decides what the picture shows.
 */
#include "Shots.h"
#include "game/app/GameFlow.h"
#include "game/ui/transitions/Transitions.h"
#include "harness/Menus.h"

namespace {

using harness::Game;

void RestAtHome(Game& game) {
    // The save has to be written before the home view opens, or the popups would come up.
    harness::SaveReturningPlayer();
    harness::OpenHome(game);
    game.Run(1);
}

template <class T>
void Start(float duration) {
    const auto transition = std::make_shared<T>();
    transition->duration = duration;
    Common::SceneDirector::Instance()->Transition(transition);
}

void ShowSplash(Game& game, float seconds) {
    game.Open("Splash");
    game.Run(seconds);
}

void ShowGamePlayView(Game& game) {
    RestAtHome(game);
    GameFlow::RequestStateChange(&game, GamePlayPayload());
    game.Run(1);
}

void ShowDoor(Game& game, float seconds) {
    RestAtHome(game);
    GameFlow::_instance->LoadingDoorMenu->Play("LoadingArrivalNewDoor");
    // 0.42 s is 25 frames and catches the door on its way; 1.05 s is 63 frames and finds it shut.
    game.Run(seconds);
}

void ShowFade(Game& game) {
    RestAtHome(game);
    GameFlow::SceneTransition({});
    game.Run(0.15f);
}

/// This transition draws nothing itself: it holds the loading screen up.
void ShowLoading(Game& game) {
    RestAtHome(game);
    const auto loading = std::make_shared<Common::TransitionLoading>();
    // The callback holds a plain pointer, as a shared one stored inside the transition itself
    // would keep it alive for good. OnComplete is set before loading starts, so the end cannot be
    // missed.
    loading->onStepInEnter = [wait = loading.get()] {
        const auto screen = GameFlow::ShowUI<LoadingScreenView>(true);
        screen->OnComplete = [wait] { wait->LoadingFinished(); };
        screen->StartLoading(0);
    };
    Common::SceneDirector::Instance()->Transition(loading);
    game.Run(1);
}

void ShowBlur(Game& game) {
    RestAtHome(game);
    game.Picture(); // a transition can only take its screenshot once there is a device
    Start<Common::TransitionBlur>(1);
    // 54 of the 60 frames, so the blur is near its end.
    game.Run(0.9f);
}

void ShowCrossFade(Game& game) {
    RestAtHome(game);
    game.Picture();
    Start<Common::TransitionCrossFade>(2);
    // One frame passes before the new view is shown, so the transition starts with the home view
    // alone. Half a second more is about a quarter of its 2 s.
    game.Step();
    GameFlow::ShowUI<GamePlay::GamePlayView>(true);
    game.Run(0.5f);
}

// Only fills the list; no game is touched until a shot's function is called.
const dev::ShotSet application([](dev::Shots& shots) {
    shots.push_back({"screen-splash", [](Game& game) { ShowSplash(game, 1.35f); }});
    shots.push_back({"screen-splash-end", [](Game& game) { ShowSplash(game, 2.95f); }});
    shots.push_back({"screen-game-play-view", ShowGamePlayView});
    shots.push_back({"screen-door-closing", [](Game& game) { ShowDoor(game, 0.42f); }});
    shots.push_back({"screen-door-shut", [](Game& game) { ShowDoor(game, 1.05f); }});
    shots.push_back({"transition-fade", ShowFade});
    shots.push_back({"transition-loading", ShowLoading});
    shots.push_back({"transition-blur", ShowBlur});
    shots.push_back({"transition-cross-fade", ShowCrossFade});
});

} // namespace
