#pragma once

#include <functional>
#include <optional>
#include <string>

#include "engine/animation/ClipPlayer.h"
#include "game/app/GameFlowStateMachine.h"
#include "game/ui/screens/UIManager.h"

/// The root of the "Bootstrap" scene: it runs the application's states, changing them behind a black fade.
class GameFlow final : public Behaviour {
public:
    static void Describe(TypeInfo<GameFlow>& type);

    /// Does nothing while no flow is running. Every request fades.
    template <class T>
    static void RequestStateChange(const void* sender, const RequestPayload<T>& requestPayload,
                                   bool /*playTransition*/ = true) {
        if (!_instance) return;
        SceneTransition([sender, requestPayload] {
            if (_instance) _instance->_stateMachine->HandleStateChangeRequest(sender, requestPayload);
        });
    }

    /// Fades to black and back with UI input off, and calls back while the screen is black.
    static void SceneTransition(std::function<void()> onSceneOutFinished);

    template <class T>
    static Handle<T> ShowUI(bool overlay) {
        using Common::UI::UIManager;
        return UIManager::Instance()->ShowScreen<T>(overlay, UIManager::UI_LAYER_NORMAL);
    }

    void EnterGameplay() {}

    /// The running flow.
    static inline Handle<GameFlow> _instance;

    Handle<::MainMenuManager> MainMenuManager;
    Handle<ClipPlayer> LoadingDoorMenu;

private:
    void OnStart() override;

    std::optional<GameFlowStateMachine> _stateMachine;
};
