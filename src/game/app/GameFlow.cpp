/*
 * Sets up the running flow with its state machine, and builds the black fade in the middle of
 * which RequestStateChange has that machine change state.
 */
#include "game/app/GameFlow.h"

#include "engine/scene/World.h"
#include "engine/services/Input.h"
#include "game/ui/transitions/Transitions.h"

using Common::UI::UIManager;
using Common::Utils::TweenType;

const Registered<GameFlow> registered;

void GameFlow::Describe(TypeInfo<GameFlow>& type) {
    type.Field("LoadingDoorMenu", &GameFlow::LoadingDoorMenu);
}

void GameFlow::SceneTransition(std::function<void()> onSceneOutFinished) {
    UIManager::Instance()->SetUIInteractable(false);
    const auto fade = std::make_shared<Common::TransitionFade>();
    fade->duration = 0.667f;
    fade->color = {0, 0, 0, 1};
    fade->tweenOut = TweenType::Sine_EaseOut;
    fade->tweenIn = TweenType::Sine_EaseInOut;
    fade->onStepOutDidFinish = std::move(onSceneOutFinished);
    // Input stays off until the fade back in has ended, not just until the state has changed.
    fade->onStepInDidFinish = [] { UIManager::Instance()->SetUIInteractable(true); };
    Common::SceneDirector::Instance()->Transition(fade);
}

void GameFlow::OnStart() {
    World::Current().targetFrameRate = 60;
    Input::SetMultiTouch(false);
    // Set before the machine is built, because building it enters the init state, and
    // RequestStateChange ignores requests while there is no instance.
    _instance = this;
    _stateMachine.emplace(*this);
}
