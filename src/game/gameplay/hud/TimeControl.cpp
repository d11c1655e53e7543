/*
 * Starts the flight and changes the time scale for slow motion and pauses. SlowTime and NormalTime
 * are routines that share the normalTime flag: setting it ends the slide in the first and lets the
 * second restore full speed. PauseGame keeps no flag of its own and takes a scale of 0 to mean
 * paused.
 */
#include "game/gameplay/hud/TimeControl.h"

#include "engine/animation/Animator.h"
#include "engine/ui/Canvas.h"
#include "game/gameplay/hero/HeroController.h"

void TimeControl::Describe(TypeInfo<TimeControl>& type) {
    type.Field("slowTimeScreen", &TimeControl::slowTimeScreen);
    type.Operation("StartPlaying", &TimeControl::StartPlaying);
    type.Operation("PauseGame", &TimeControl::PauseGame);
}

Handle<TimeControl> TimeControl::Instance() {
    return Scenes::FindCached(instance);
}

void TimeControl::OnStart() {
    if (!StartsByItself()) return;
    object->At("StartCircleHolder")->SetActive(false);
    CallAfter("StartPlaying", 1.5f);
}

void TimeControl::StartPlaying() {
    HeroController::Instance()->StartPlaying();
}

Routine TimeControl::SlowTime() {
    constexpr float Target = HeroController::SlowTimeScale;
    float blend = 0;
    // The margin ends the loop just short of the target, and a pause ends it too, since its scale
    // of 0 is below the limit.
    while (Time::Scale() >= Target + 0.01f && !normalTime) {
        Time::SetScale(Lerp(Time::Scale(), Target, blend));
        // The blend starts at 0 and grows, so the slowdown sets in gently.
        blend += Time::Delta() / 2;
        co_await NextFrame();
    }
}

Routine TimeControl::NormalTime() {
    if (normalTime) Time::SetScale(1);
    co_await NextFrame();
}

void TimeControl::PauseGame() {
    const bool pausing = Time::Scale() != 0;
    // The scale before the pause is not stored; the visibility of the slow-motion screen tells
    // which one to return to.
    const float resumedScale = slowTimeScreen->alpha == 0 ? 1 : HeroController::SlowTimeScale;
    Time::SetScale(pausing ? 0 : resumedScale);
    HeroController::Instance()->gameActive = !pausing;
    ShowControls(pausing);
}

void TimeControl::ShowControls(bool shown) {
    MarkControlType();
    object->At("MenuHolder/Menu")->Require<Animator>()->Play(shown ? "PauseGame" : "UnPauseGame");
}

void TimeControl::MarkControlType() {
    const bool first = HeroController::Instance()->ControlType() == Steering::FingerFollow;
    object->At("MenuHolder/Menu/ControlsSelection")->SetLocalPosition({first ? -0.25f : 0.25f, 0, -0.1f});
}
