// The two families of transitions. Every `dt` is the frame's scaled time.
#pragma once

#include <functional>
#include <memory>

#include "game/ui/transitions/SceneDirector.h"
#include "game/ui/transitions/SceneLoaders.h"

namespace Common {

/// What both families share.
class SceneTransition : public TransitionDelegate {
public:
    std::unique_ptr<SceneLoader> sceneLoader; ///< optional

protected:
    virtual void StepLoad(float /*dt*/) {}
    virtual void Enter() {}
    virtual void End() {}

    Routine WaitForLoader();
};

/// Covers the screen, lets the change happen, and uncovers it.
class SceneTransitionSequential : public SceneTransition {
public:
    Routine Execute() override;

    std::function<void()> onStepOutEnter;
    std::function<void()> onStepOutDidFinish;
    std::function<void()> onStepInEnter;
    std::function<void()> onStepInDidFinish;

protected:
    /// Each is called once a frame until it returns true.
    virtual bool StepOut(float /*dt*/) { return true; }
    virtual bool StepIn(float /*dt*/) { return true; }
};

/// Runs a single step over the change.
class SceneTransitionConcurrent : public SceneTransition {
public:
    Routine Execute() override;

protected:
    /// Called once a frame until it returns true.
    virtual bool Step(float /*dt*/) { return true; }
};

} // namespace Common
