/*
 * Keeps a list of borrowed states and passes enter, update and exit calls to the one that is
 * current.
 */
#include "game/app/StateMachine.h"

void StateMachine::AddState(IState& state) {
    // States are compared by address, so two objects of the same type can both be added.
    if (Has(state)) {
        Log::Info("State is already added: {}", PlainName(typeid(state)));
    } else {
        _states.push_back(&state);
    }
}

void StateMachine::AddStates(std::initializer_list<IState*> states) {
    for (IState* state : states) AddState(*state);
}

void StateMachine::ChangeState(IState& state) {
    if (!Has(state)) {
        Log::Error("Cannot transition to {}: State was not added", PlainName(typeid(state)));
        return;
    }
    // Changing to the state that is current already exits it and enters it again.
    if (_currentState) _currentState->OnExit();
    // Set before OnEnter, so that CurrentState gives the new state while it is being entered.
    _currentState = &state;
    state.OnEnter();
    OnStateChange(state);
}

void StateMachine::StateUpdate() {
    if (_currentState) _currentState->OnUpdate();
}

void StateMachine::Shutdown() {
    if (_currentState) _currentState->OnExit();
    // Cleared before the disposal, so that StateUpdate can no longer reach a disposed state.
    _currentState = nullptr;
    for (IState* state : _states) state->Dispose();
}
