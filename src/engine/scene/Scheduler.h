#pragma once

#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include "engine/scene/Behaviour.h"

namespace engine {

struct Operation;

/// Runs behaviours: their first updates and frame steps, their delayed calls and their routines.
class Scheduler {
public:
    static Scheduler& Current();

    /// Puts the behaviour on the lists that its state calls for, and takes it off the others.
    void Enlist(Behaviour& behaviour);
    /// Ends what cannot outlive a deactivation: routines and repeating calls.
    void Deactivate(const Behaviour& behaviour);

    RoutineHandle StartRoutine(Behaviour& host, Routine routine, std::string_view name);
    void StopRoutines(const Behaviour& host, std::optional<std::string_view> name);

    void AddCall(Behaviour& target, std::string_view operation, float delay, std::optional<float> interval);
    void CancelCalls(const Behaviour& target, std::optional<std::string_view> operation);
    bool IsCallPending(const Behaviour& target, std::string_view operation) const;

    void RunFirstUpdates();
    void RunUpdates();
    void RunLateUpdates();
    void RunDueCalls();
    void ResumeDueRoutines();
    void ResumeEndOfFrameRoutines();
    /// Frees the routines and calls that have ended.
    void Sweep();

private:
    struct DelayedCall {
        Handle<Behaviour> target; ///< emptied to cancel the call
        const Operation* operation;
        double due;
        std::optional<float> interval;
    };

    Roster<Behaviour> starting, updating, lateUpdating;
    std::vector<DelayedCall> calls;
    std::vector<std::shared_ptr<RoutineRun>> routines;
};

} // namespace engine
