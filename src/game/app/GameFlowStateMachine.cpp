/*
 * Turns a requested state type into one of the machine's own state objects, and runs a per-frame
 * routine only while the current state wants updates. ChangeState raises OnStateChange once a
 * state has been entered. CheckUpdate listens for that and replaces the routine.
 */
#include "game/app/GameFlowStateMachine.h"

GameFlowStateMachine::GameFlowStateMachine(Behaviour& routineRunner) : _routineRunner(routineRunner) {
    // The order matters: ChangeState refuses a state that was not added, and CheckUpdate must be
    // listening before the init state is entered.
    AddStates({&_initState, &_mainMenuState, &_classicGameState});
    OnStateChange.AddListener([this](const IState& state) { CheckUpdate(state); });
    ChangeState(_initState);
}

bool GameFlowStateMachine::ChangeTo(const std::type_info& stateType) {
    if (const IState* current = CurrentState(); current && typeid(*current) == stateType) return false;
    Log::Warning("change state {}", QualifiedName(stateType));
    if (stateType == typeid(GamePlayState)) {
        ChangeState(_classicGameState);
    } else if (stateType == typeid(MainMenuState)) {
        ChangeState(_mainMenuState);
    } else if (stateType == typeid(LoadingState) && _loadingState) {
        ChangeState(*_loadingState);
    }
    return true;
}

void GameFlowStateMachine::CheckUpdate(const IState& newState) {
    // Without this, the old loop would go on beside a new one and update the state twice a frame.
    _updateRoutine.Stop();
    if (newState.WantsUpdate()) _updateRoutine = _routineRunner.StartRoutine(UpdateEachFrame());
}

Routine GameFlowStateMachine::UpdateEachFrame() {
    while (true) {
        co_await NextFrame();
        StateUpdate();
    }
}
