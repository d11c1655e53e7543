#pragma once

#include "game/gameplay/hero/HeroController.h"

/// The hero's controller in the tutorial. It has a fixed loadout, starts the timeline's clock, and tells the lesson
/// when the finger is lifted.
class Tut_PlaneManager final : public HeroController {
public:
    static void Describe(TypeInfo<Tut_PlaneManager>& type);
    static Handle<Tut_PlaneManager> Instance() { return HeroController::Instance().As<Tut_PlaneManager>(); }

    int& ControlType() override { return controlType; }
    bool& PressedAndHold() override { return pressedAndHold; }

    void DetermineGunsAndArmorLevel() override;
    Routine NormalTime(float time) override;
    void EndBossArrival() override;

    static inline int controlType = Steering::FingerFollow;
    static inline bool pressedAndHold = false;

private:
    void OnCreate() override;

    void TouchHeld() override;
    void TouchUp() override;
    void TouchDownInBossTime() override;
    void TouchUpInBossTime() override { Time::SetScale(1); }
    float WakeDelay() const override { return 0.02f; }
    void TapStartCircle() override;
    bool ShootsAfterWeapon() const override { return true; }

    /// Only the shadow goes at his death; the rest is up to the death's clip.
    void ShowPlane(bool shown) override;
    void Blink(bool visible) override;
    void SetPropellerSpeed(float speed) const;

    Handle<Object> propeller, gunsHolder;
    Handle<Object> activeMainGuns, activeWingGuns, activeSideGuns;
};
