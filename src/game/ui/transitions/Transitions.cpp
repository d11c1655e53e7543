/*
 * Implements the effects that the transition families step through. Enter builds the materials and
 * overlay quads, the step methods animate them and return true when done, and End removes them.
 * Blur and cross-fade first need a picture of the screen, which a separate routine takes at the
 * end of the frame, so their quads start without a material.
 */
#include "game/ui/transitions/Transitions.h"

#include "engine/services/Screen.h"

namespace Common {
namespace {

/// At the end of the frame, gives the quad a material that shows a picture of the screen.
Routine ShowScreenshot(Handle<Object> quad, MaterialRef material) {
    co_await EndOfFrame();
    material->mainTexture = SceneDirector::GetScreenshotTexture();
    // The transition may have ended and destroyed its quad during the wait.
    if (quad) quad->Require<MeshRenderer>()->material = material;
}

} // namespace

void TransitionFade::Enter() {
    _easeFadeOut = {duration * 0.5f, tweenOut};
    _easeFadeIn = {duration * 0.5f, tweenIn};
    _material = Material::Create("Custom/ScreenColorOverlay");
    _material->color = color;
    _objEffect = SceneDirector::Instance()->CreateOverlayQuad("TransitionFade", _material);
}

bool TransitionFade::StepOut(float dt) {
    _material->color.a = Clamp01(_easeFadeOut.Step(dt));
    return _easeFadeOut.IsFinished();
}

bool TransitionFade::StepIn(float dt) {
    // The ease runs from 0 to 1 here too, so it is turned round: a quarter of the way in, a linear
    // fade has an alpha of 0.75.
    _material->color.a = 1 - Clamp01(_easeFadeIn.Step(dt));
    return _easeFadeIn.IsFinished();
}

void TransitionLoading::Enter() {
    _timeFinish = DateTime::UtcNow().AddSeconds(minDuration);
}

bool TransitionLoading::StepIn(float /*dt*/) {
    // Both conditions must hold, and the clock is real time, so scaled or paused game time does
    // not stretch the minimum. Returning true ends the stepping, so the callback runs once.
    if (!_isFinishLoading || DateTime::UtcNow() <= _timeFinish) return false;
    if (OnFinishedLoading) OnFinishedLoading();
    return true;
}

void TransitionBlur::Enter() {
    _material = Material::Create("Custom/Transitions/Blur");
    _material->floats["_BlurSize"] = 0;
    _objEffect = SceneDirector::Instance()->CreateOverlayQuad("TransitionBlur");
    SceneDirector::Instance()->StartRoutine(ShowScreenshot(_objEffect, _material));
}

bool TransitionBlur::Step(float dt) {
    // The first step counts as time 0, so the blur starts at blurMin whatever that frame's delta
    // was.
    _elapsed = std::exchange(_firstTick, false) ? 0 : _elapsed + dt;
    const float progress = duration > 0 ? _elapsed / duration : 1;
    // Squaring makes the blur start slowly: with the default limits, half the duration gives 0.25
    // of the range, or 0.0025. A duration of 0 goes straight to blurMax and finishes.
    _material->floats["_BlurSize"] = Lerp(blurMin, blurMax, progress * progress);
    return _elapsed >= duration;
}

void TransitionCrossFade::Enter() {
    SceneDirector& director = *SceneDirector::Instance();
    _easeFadeIn = {duration * 0.5f, tweenIn};
    _renderTexture = Texture::RenderTarget(Screen::Width(), Screen::Height(), TextureFilter::Point);
    _materialBG = Material::Create("Unlit/Unlit-Texture");
    _materialFG = Material::Create("Custom/Transitions/Texture With Alpha");
    _materialFG->mainTexture = _renderTexture;
    _materialFG->color.a = 0;
    _objEffectBG = director.CreateOverlayQuad("TransitionCrossFadeBG");
    _objEffectFG = director.CreateOverlayQuad("TransitionCrossFadeFG", _materialFG);
    // Moves the live picture in front of the old one, still between the overlay camera's planes.
    _objEffectFG->SetLocalPosition({0, 0, -0.1f});
    director.StartRoutine(ShowScreenshot(_objEffectBG, _materialBG));
}

bool TransitionCrossFade::Step(float dt) {
    if (!_materialBG->mainTexture) return false; // the cameras must stay on until the old picture is taken
    // The first pass after the capture only starts the recording; the fade begins on a later step.
    if (!std::exchange(_startRecording, true)) {
        recording = SceneDirector::Instance()->StartRoutine(Record());
        return false;
    }
    _materialFG->color.a = Clamp01(_easeFadeIn.Step(dt));
    return _easeFadeIn.IsFinished();
}

void TransitionCrossFade::End() {
    // The recording stops before the cameras are handed back, so it cannot render them again
    // afterwards.
    recording.Stop();
    _objEffectBG->Destroy();
    _objEffectFG->Destroy();
    for (const Handle<Camera>& camera : _recordCameras) {
        if (!camera) continue;
        camera->targetTexture = nullptr;
        camera->enabled = true;
        camera->Render();
    }
}

Routine TransitionCrossFade::Record() {
    for (const Handle<Camera>& camera : Camera::All()) {
        // A camera that already draws into a texture is left out, since End sets the target of
        // each recorded camera to null.
        if (camera == SceneDirector::Instance()->OverlayCamera() || camera->targetTexture) continue;
        // A disabled camera does not draw by itself; the loop below renders it by hand once a
        // frame.
        camera->enabled = false;
        camera->targetTexture = _renderTexture;
        _recordCameras.push_back(camera);
    }
    while (!_easeFadeIn.IsFinished()) {
        co_await EndOfFrame();
        for (const Handle<Camera>& camera : _recordCameras) {
            if (camera) camera->Render();
        }
    }
}

} // namespace Common
