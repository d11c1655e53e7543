/*
 * Keeps a current state and a requested one, and tells the current state's handler about each
 * change. Init must come first: it stores the lookup that supplies a handler for each state
 * entered. ChangeState and StateUpdate then compare the two states, while PushState and PopState
 * go through the stack.
 */
#pragma once

#include <algorithm>
#include <functional>
#include <optional>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/core/Log.h"

enum class StateEvent { Enter, Execute, Exit, EnterPop, ExitPop };

/// A state machine over the values of an enumeration, with a stack of states to come back to.
template <class TState>
requires std::is_enum_v<TState>
class GSMachine {
public:
    using Handler = std::function<void(StateEvent)>;
    using HandlerLookup = std::function<Handler(TState)>;

    void Init(HandlerLookup onStateChange, TState initState) {
        if (_initialized) {
            engine::Log::Error("[GSMachine] Init: only called one time!");
            return;
        }
        _onStateChanged = std::move(onStateChange);
        _initialized = true;
        _newState = initState;
        EnterRequested(StateEvent::Enter);
    }

    // Asking for the state that is already current raises Execute, not Exit and Enter.
    void ChangeState(TState state) {
        _newState = state;
        StateUpdate();
    }

    void StateUpdate() {
        if (!_initialized) return;
        if (_state == _newState) {
            Raise(StateEvent::Execute);
        } else {
            Raise(StateEvent::Exit);
            EnterRequested(StateEvent::Enter);
        }
    }

    void PushState(TState state) {
        // Pushing B over A raises ExitPop on A and Enter on B; popping later raises Exit on B and
        // EnterPop on A.
        if (_state) _stackStates.push_back(*_state);
        _newState = state;
        Raise(StateEvent::ExitPop);
        EnterRequested(StateEvent::Enter);
    }

    void PopState() {
        Raise(StateEvent::Exit);
        // With nothing to come back to, the state has had its Exit but stays current.
        if (_stackStates.empty()) return;
        _newState = _stackStates.back();
        _stackStates.pop_back();
        EnterRequested(StateEvent::EnterPop);
    }

    bool IsStateInStack(TState state) const { return std::ranges::find(_stackStates, state) != _stackStates.end(); }
    std::optional<TState> CurrentState() const { return _state; }

    /// Forgets everything but the stack.
    void Shutdown() {
        _state = _newState = std::nullopt;
        _updateStateDelegate = nullptr;
        _onStateChanged = nullptr;
        _initialized = false;
    }

private:
    void EnterRequested(StateEvent event) {
        if (!_initialized || !_newState) return;
        _state = _newState;
        // State and handler are in place before the event is raised, so a handler may already
        // change the state during its own Enter.
        _updateStateDelegate = _onStateChanged(*_state);
        Raise(event);
    }

    void Raise(StateEvent event) const {
        // Through a copy, since a handler that changes the state replaces itself.
        if (const Handler handler = _updateStateDelegate) handler(event);
    }

    std::optional<TState> _state;
    std::optional<TState> _newState;
    Handler _updateStateDelegate;
    HandlerLookup _onStateChanged;
    bool _initialized = false;
    std::vector<TState> _stackStates;
};
