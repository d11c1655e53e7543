/*
 * Drives a transition's steps frame by frame and calls its optional loader at fixed points between
 * them. The sequential family loads between stepping out and stepping in, the concurrent one
 * before its single step.
 */
#include "game/ui/transitions/SceneTransition.h"

namespace Common {

Routine SceneTransition::WaitForLoader() {
    while (!sceneLoader->IsFinished()) {
        StepLoad(Time::Delta());
        co_await NextFrame();
    }
}

Routine SceneTransitionSequential::Execute() {
    Enter();
    if (sceneLoader) sceneLoader->PreLoad();
    if (onStepOutEnter) onStepOutEnter();
    while (!StepOut(Time::Delta())) co_await NextFrame();
    if (onStepOutDidFinish) onStepOutDidFinish();

    if (sceneLoader) {
        // SceneFileLoader holds activation back until this call, so it has to precede the wait.
        sceneLoader->PreLoadDone();
        sceneLoader->Load();
        co_await WaitForLoader();
        sceneLoader->ActiveScene();
    }

    if (onStepInEnter) onStepInEnter();
    while (!StepIn(Time::Delta())) co_await NextFrame();
    if (onStepInDidFinish) onStepInDidFinish();
    End();
}

Routine SceneTransitionConcurrent::Execute() {
    Enter();
    if (sceneLoader) {
        // Neither PreLoad nor PreLoadDone is called here, so a loader must do its work in Load.
        sceneLoader->Load();
        co_await NextFrame();
        sceneLoader->ActiveScene();
        co_await WaitForLoader();
    }
    while (!Step(Time::Delta())) co_await NextFrame();
    End();
}

} // namespace Common
