#pragma once

#include <initializer_list>
#include <vector>

#include "game/core/Prelude.h"

class IState {
public:
    virtual ~IState() = default;
    virtual void OnEnter() = 0;
    virtual void OnUpdate() = 0;
    virtual void OnExit() = 0;
    /// Whether OnUpdate has anything to do.
    virtual bool WantsUpdate() const = 0;
    /// Lets go of what the state holds, when its machine is shut down.
    virtual void Dispose() = 0;
};

/// A state that does nothing. One that overrides OnUpdate overrides WantsUpdate too.
class State : public IState {
public:
    void OnEnter() override {}
    void OnUpdate() override {}
    void OnExit() override {}
    bool WantsUpdate() const override { return false; }
    void Dispose() override {}
};

/// Changes between the states that were added to it. They must outlive it, or be its members.
class StateMachine {
public:
    void AddState(IState& state);
    void AddStates(std::initializer_list<IState*> states);

    void ChangeState(IState& state);
    /// To the first state that is a `T`, if there is one.
    template <class T>
    void ChangeState() {
        const auto found = std::ranges::find_if(_states, [](IState* state) { return dynamic_cast<T*>(state); });
        if (found != _states.end()) ChangeState(**found);
    }

    void StateUpdate();
    void Shutdown();
    const IState* CurrentState() const { return _currentState; }

    /// Raised after a state has been entered.
    Event<IState&> OnStateChange;

private:
    bool Has(const IState& state) const { return std::ranges::find(_states, &state) != _states.end(); }

    std::vector<IState*> _states;
    IState* _currentState = nullptr;
};
