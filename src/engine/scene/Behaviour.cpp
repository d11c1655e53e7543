/*
 * Passes routines and delayed calls on to the Scheduler and keeps the flags that tell it what this
 * behaviour still needs. Whenever one of those flags or the running state changes, RunningChanged
 * enlists the behaviour anew.
 */
#include "engine/scene/Behaviour.h"

#include "engine/scene/Object.h"
#include "engine/scene/Scheduler.h"

namespace engine {

RoutineHandle Behaviour::StartRoutine(Routine routine, std::string_view name) {
    if (!IsAlive() || !object->IsActive()) return {};
    // Set before the routine starts, since its first step runs at once and may deactivate the
    // object.
    hasScheduled = true;
    return Scheduler::Current().StartRoutine(*this, std::move(routine), name);
}

void Behaviour::StopRoutine(std::string_view name) {
    Scheduler::Current().StopRoutines(*this, name);
}

void Behaviour::StopAllRoutines() {
    Scheduler::Current().StopRoutines(*this, std::nullopt);
}

void Behaviour::CallAfter(std::string_view operation, float seconds) {
    // Leaves hasScheduled alone, as a single call outlives deactivation; the empty interval means
    // no repeat.
    Scheduler::Current().AddCall(*this, operation, seconds, std::nullopt);
}

void Behaviour::CallRepeating(std::string_view operation, float firstAfter, float interval) {
    hasScheduled = true;
    Scheduler::Current().AddCall(*this, operation, firstAfter, interval);
}

void Behaviour::CancelCall(std::string_view operation) {
    Scheduler::Current().CancelCalls(*this, operation);
}

void Behaviour::CancelAllCalls() {
    Scheduler::Current().CancelCalls(*this, std::nullopt);
}

bool Behaviour::IsCallPending(std::string_view operation) const {
    return Scheduler::Current().IsCallPending(*this, operation);
}

void Behaviour::EnsureStarted() {
    if (firstUpdateDone || !IsRunning()) return;
    // Set before OnStart, so that a nested call does not run it again, nor does a later one if it
    // throws.
    firstUpdateDone = true;
    RunningChanged();
    Guard([this] { OnStart(); });
}

void Behaviour::OnUpdate() {
    // Reached when a class does not override OnUpdate, or calls this one: it asks for no more
    // updates.
    wantsUpdate = false;
    RunningChanged();
}

void Behaviour::OnLateUpdate() {
    wantsLateUpdate = false;
    RunningChanged();
}

void Behaviour::RunningChanged() {
    Scheduler::Current().Enlist(*this);
}

void Behaviour::ObjectDeactivated() {
    // Clearing the flag spares the Scheduler further calls until something is started again.
    if (std::exchange(hasScheduled, false)) Scheduler::Current().Deactivate(*this);
}

} // namespace engine
