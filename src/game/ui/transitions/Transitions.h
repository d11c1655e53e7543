// The four transitions. Each is made for one run; durations are in seconds.
#pragma once

#include <vector>

#include "engine/services/DateTime.h"
#include "game/core/ActionEaseInterval.h"
#include "game/ui/transitions/SceneTransition.h"

namespace Common {

/// Fades to a colour over half the duration, and back over the other half.
class TransitionFade final : public SceneTransitionSequential {
public:
    float duration = 0;
    Color color;
    Utils::TweenType tweenOut = Utils::TweenType::Linear;
    Utils::TweenType tweenIn = Utils::TweenType::Linear;

private:
    void Enter() override;
    bool StepOut(float dt) override;
    bool StepIn(float dt) override;
    void End() override { _objEffect->Destroy(); }

    Utils::ActionEaseInterval _easeFadeOut;
    Utils::ActionEaseInterval _easeFadeIn;
    Handle<Object> _objEffect;
    MaterialRef _material;
};

/// Lasts until it is told that loading has finished, and for a minimum of real time.
class TransitionLoading final : public SceneTransitionSequential {
public:
    void LoadingFinished() { _isFinishLoading = true; }

    float minDuration = 0;
    std::function<void()> OnFinishedLoading;

private:
    void Enter() override;
    bool StepIn(float dt) override;

    DateTime _timeFinish;
    bool _isFinishLoading = false;
};

/// Blurs a picture of the screen more and more.
class TransitionBlur final : public SceneTransitionConcurrent {
public:
    float duration = 0;
    float blurMin = 0;
    float blurMax = 0.01f;

private:
    void Enter() override;
    bool Step(float dt) override;
    void End() override { _objEffect->Destroy(); }

    Handle<Object> _objEffect;
    MaterialRef _material;
    bool _firstTick = true;
    float _elapsed = 0;
};

/// Fades what the cameras now see in over a picture of the screen, in half the duration.
class TransitionCrossFade final : public SceneTransitionConcurrent {
public:
    float duration = 0;
    Utils::TweenType tweenIn = Utils::TweenType::Linear;

private:
    void Enter() override;
    bool Step(float dt) override;
    void End() override;
    Routine Record();

    Utils::ActionEaseInterval _easeFadeIn;
    Handle<Object> _objEffectBG;
    MaterialRef _materialBG;
    Handle<Object> _objEffectFG;
    MaterialRef _materialFG;
    TextureRef _renderTexture;
    bool _startRecording = false;
    std::vector<Handle<Camera>> _recordCameras;
    RoutineHandle recording;
};

} // namespace Common
