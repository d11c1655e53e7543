#pragma once

#include <string_view>

#include "engine/core/Roster.h"
#include "engine/scene/Component.h"
#include "engine/scene/Routine.h"

namespace engine {

class Collider;

/// A component with rules of its own: it is called back as things happen, and runs routines and delayed calls.
class Behaviour : public Component {
public:
    /// Runs the routine's first step at once. It ends when this object is deactivated or destroyed, and on an inactive
    /// object it does not start. A name lets StopRoutine find it.
    RoutineHandle StartRoutine(Routine routine, std::string_view name = {});
    void StopRoutine(std::string_view name);
    void StopAllRoutines();

    /// Calls a described operation after some seconds of scaled time, even if the object is inactive by then.
    void CallAfter(std::string_view operation, float seconds);
    /// Stops when the object is deactivated.
    void CallRepeating(std::string_view operation, float firstAfter, float interval);
    void CancelCall(std::string_view operation);
    void CancelAllCalls();
    bool IsCallPending(std::string_view operation) const;

    // These reach every running behaviour of the object concerned.
    virtual void OnContactEnter(Collider& /*other*/) {}
    virtual void OnContactStay(Collider& /*other*/) {}
    /// `other` is empty when the contact ended because it was destroyed.
    virtual void OnContactExit(Handle<Collider> /*other*/) {}
    virtual void OnBecameVisible() {}
    virtual void OnBecameInvisible() {}
    virtual void OnApplicationFocus(bool /*focused*/) {}
    virtual void OnApplicationPause(bool /*paused*/) {}
    virtual void OnApplicationQuit() {}

    /// Runs the first update now, if it is still due.
    void EnsureStarted();

protected:
    /// The first update: once, after activation and before the first frame step or contact.
    virtual void OnStart() {}

private:
    friend class Scheduler;

    /// Each frame. A class that leaves these alone is dropped from the frame's work after the first call.
    virtual void OnUpdate();
    virtual void OnLateUpdate();

    void RunningChanged() final;
    void ObjectDeactivated() final;

    RosterSlot startSlot, updateSlot, lateUpdateSlot;
    bool firstUpdateDone = false;
    bool wantsUpdate = true;
    bool wantsLateUpdate = true;
    bool hasScheduled = false;
};

} // namespace engine
