#pragma once

#include <memory>
#include <typeinfo>

#include "game/app/FlowStates.h"
#include "game/app/Payloads.h"

/// The flow's states and the changes between them. It starts in the init state.
class GameFlowStateMachine final : public StateMachine {
public:
    explicit GameFlowStateMachine(Behaviour& routineRunner);
    GameFlowStateMachine(const GameFlowStateMachine&) = delete;

    /// False when the state is current already.
    template <class T>
    bool HandleStateChangeRequest(const void* /*sender*/, const RequestPayload<T>& /*requestPayload*/) {
        return ChangeTo(typeid(T));
    }

private:
    bool ChangeTo(const std::type_info& stateType);
    void CheckUpdate(const IState& newState);
    Routine UpdateEachFrame();

    Behaviour& _routineRunner;
    RoutineHandle _updateRoutine;
    Base::InitState _initState;
    MainMenuState _mainMenuState;
    GamePlayState _classicGameState;
    std::unique_ptr<LoadingState> _loadingState; ///< the flow has no loading step, so there is none
};
