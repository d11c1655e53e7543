/*
 * Drives behaviours through three rosters, a list of delayed calls and a list of coroutine stacks.
 * A routine runs at once up to its first wait, which its RoutineRun records, and a later pass
 * resumes it when due. Callbacks may add or cancel entries during a pass, so ending something only
 * marks it, by a flag or an emptied target. Sweep alone erases entries, and must not run inside a
 * pass.
 */
#include "engine/scene/Scheduler.h"

#include <string>

#include "engine/core/Log.h"
#include "engine/scene/Type.h"
#include "engine/scene/World.h"
#include "engine/services/Time.h"

namespace engine {
namespace {

/// Lets a wait of 0.5 s end on the thirtieth frame of 1/60 s, whichever way the sums were rounded.
constexpr double Slack = 1e-5;

} // namespace

/// One started routine, with the routines it is running inside itself stacked on top.
struct RoutineRun {
    void Push(Routine routine) {
        routine.frame.promise().run = this;
        stack.push_back(std::move(routine));
    }

    bool IsOver() const {
        // One orphaned routine anywhere in the stack ends the whole run, since the outer ones
        // would be resumed after the inner. A default subject means that no component was noted.
        const auto orphaned = [](const Routine& routine) {
            const EntityId subject = routine.frame.promise().subject;
            return subject != EntityId() && !subject.IsAlive();
        };
        return stopped || stack.empty() || !host || std::ranges::any_of(stack, orphaned);
    }

    bool IsDue() const {
        // The frame check keeps even a wait of 0 seconds from ending in the frame it began.
        if (waitKind == RoutineWait::Kind::EndOfFrame || waitFrame == Time::Frame() || awaited) return false;
        return (waitKind == RoutineWait::Kind::Real ? Time::Real() : Time::Now()) + Slack >= due;
    }

    void Wait(RoutineWait wait) {
        waiting = true;
        waitKind = wait.kind;
        waitFrame = Time::Frame();
        due = (wait.kind == RoutineWait::Kind::Real ? Time::Real() : Time::Now()) + wait.seconds;
    }

    void Resume() {
        waiting = false;
        // Each turn runs the innermost routine until it waits, which ends the loop, pushes
        // another, which the next turn runs, or finishes, which lets the one below go on in the
        // same frame.
        while (!waiting && !IsOver()) {
            Behaviour& reporter = *host;
            // Copied before the resume: awaiting another routine changes the back of the stack,
            // and the checks below concern the one resumed.
            const auto frame = stack.back().frame;
            frame.resume();
            if (const auto failure = frame.promise().failure) {
                // An exception ends the whole stack and never reaches an outer routine's co_await.
                stopped = true;
                reporter.Guard([&] { std::rethrow_exception(failure); });
            } else if (frame.done()) {
                stack.pop_back();
            }
        }
    }

    Handle<Behaviour> host;
    std::string name;
    std::vector<Routine> stack;
    bool stopped = false;
    bool waiting = false;
    RoutineWait::Kind waitKind = RoutineWait::Kind::Scaled;
    int waitFrame = 0;
    double due = 0;
    RoutineHandle awaited;
};

RoutineHandle::operator bool() const {
    const auto running = run.lock();
    return running && !running->IsOver();
}

void RoutineHandle::Stop() const {
    if (const auto running = run.lock()) running->stopped = true;
}

Routine::promise_type::Pause Routine::promise_type::await_transform(RoutineWait wait) const {
    run->Wait(wait);
    return {};
}

Routine::promise_type::Pause Routine::promise_type::await_transform(Routine inner) const {
    run->Push(std::move(inner));
    return {};
}

Routine::promise_type::Pause Routine::promise_type::await_transform(const RoutineHandle& other) const {
    if (!other) return {{}, true};
    run->Wait(NextFrame());
    run->awaited = other;
    return {};
}

Scheduler& Scheduler::Current() {
    return World::Current().Use<Scheduler>();
}

void Scheduler::Enlist(Behaviour& behaviour) {
    // Before its first update a running behaviour is on the starting list alone, afterwards on the
    // update lists it wants. One that is not running leaves all three.
    const auto list = [&behaviour](Roster<Behaviour>& roster, RosterSlot& slot, bool wanted) {
        wanted&& behaviour.IsRunning() ? roster.Add(behaviour, slot) : roster.Remove(slot);
    };
    list(starting, behaviour.startSlot, !behaviour.firstUpdateDone);
    list(updating, behaviour.updateSlot, behaviour.firstUpdateDone && behaviour.wantsUpdate);
    list(lateUpdating, behaviour.lateUpdateSlot, behaviour.firstUpdateDone && behaviour.wantsLateUpdate);
}

void Scheduler::Deactivate(const Behaviour& behaviour) {
    StopRoutines(behaviour, std::nullopt);
    for (DelayedCall& call : calls) {
        // Calls without an interval stay pending through a deactivation.
        if (call.interval && call.target.Get() == &behaviour) call.target = nullptr;
    }
}

RoutineHandle Scheduler::StartRoutine(Behaviour& host, Routine routine, std::string_view name) {
    const auto run = std::make_shared<RoutineRun>();
    run->host = host;
    run->name = name;
    run->Push(std::move(routine));
    // Listed before it runs, so that StopRoutines finds it even from within its own first stretch.
    routines.push_back(run);
    run->Resume();
    return RoutineHandle(run);
}

void Scheduler::StopRoutines(const Behaviour& host, std::optional<std::string_view> name) {
    for (const auto& run : routines) {
        if (run->host.Get() == &host && (!name || run->name == *name)) run->stopped = true;
    }
}

void Scheduler::AddCall(Behaviour& target, std::string_view operation, float delay, std::optional<float> interval) {
    const Operation* found = target.GetType().FindOperation(operation);
    if (!found) Fail("{} describes no operation \"{}\"", target.GetType().name, operation);
    calls.push_back({target, found, Time::Now() + delay, interval});
}

void Scheduler::CancelCalls(const Behaviour& target, std::optional<std::string_view> operation) {
    for (DelayedCall& call : calls) {
        if (call.target.Get() == &target && (!operation || call.operation->name == *operation)) call.target = nullptr;
    }
}

bool Scheduler::IsCallPending(const Behaviour& target, std::string_view operation) const {
    return std::ranges::any_of(calls, [&](const DelayedCall& call) {
        return call.target.Get() == &target && call.operation->name == operation;
    });
}

// Repeats until the list is empty, so that behaviours enlisted by another's first update start in
// the same pass. EnsureStarted has to take each one off the list, or this never ends.
void Scheduler::RunFirstUpdates() {
    while (starting.Size() > 0) starting.ForEach([](Behaviour& behaviour) { behaviour.EnsureStarted(); });
}

void Scheduler::RunUpdates() {
    updating.ForEach([](Behaviour& behaviour) { behaviour.Guard([&] { behaviour.OnUpdate(); }); });
}

void Scheduler::RunLateUpdates() {
    lateUpdating.ForEach([](Behaviour& behaviour) { behaviour.Guard([&] { behaviour.OnLateUpdate(); }); });
}

void Scheduler::RunDueCalls() {
    const double now = Time::Now();
    // Calls added during the pass lie beyond the count and wait for the next one.
    for (std::size_t i = 0, count = calls.size(); i < count; ++i) {
        const DelayedCall call = calls[i]; // a copy, since the call may add others
        if (!call.target || call.due > now + Slack) continue;
        if (!call.interval) {
            // Emptied before the call, so that the operation is no longer pending while it runs.
            calls[i].target = nullptr;
        } else if (Time::Delta() > 0) {
            // With an interval of 0.5, a call due at 2.0 that runs at 2.1 is next due at 2.5. If
            // it runs at 3.0 it is next due at 3.0, so a long frame leaves no growing backlog.
            calls[i].due = std::max(call.due + *call.interval, now);
        } else {
            // While time stands still repeating calls are held back, or an interval of 0 would run
            // in every frame of a pause.
            continue;
        }
        call.target->Guard([&] { call.operation->call(*call.target, {}); });
    }
}

void Scheduler::ResumeDueRoutines() {
    // Indexed, because a resumed routine may start others and so reallocate the list.
    for (std::size_t i = 0, count = routines.size(); i < count; ++i) {
        if (routines[i]->IsDue()) routines[i]->Resume();
    }
}

void Scheduler::ResumeEndOfFrameRoutines() {
    for (std::size_t i = 0, count = routines.size(); i < count; ++i) {
        if (routines[i]->waitKind == RoutineWait::Kind::EndOfFrame) routines[i]->Resume();
    }
}

void Scheduler::Sweep() {
    std::erase_if(calls, [](const DelayedCall& call) { return !call.target; });
    std::erase_if(routines, [](const auto& run) { return run->IsOver(); });
}

} // namespace engine
