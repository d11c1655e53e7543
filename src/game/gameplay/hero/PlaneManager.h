#pragma once

#include <vector>

#include "game/gameplay/hero/HeroController.h"

class SkillBase;
struct UpgradeDefinition;

/// The hero's controller in a stage. It arms the guns by the upgrades bought, and answers the back key.
class PlaneManager final : public HeroController {
public:
    static void Describe(TypeInfo<PlaneManager>& type);
    static Handle<PlaneManager> Instance() { return HeroController::Instance().As<PlaneManager>(); }

    int& ControlType() override { return controlType; }
    bool& PressedAndHold() override { return pressedAndHold; }

    void DetermineGunsAndArmorLevel() override;
    void StartPlaying() override;
    void EndBossArrival() override;

    /// Starts a super weapon or a skill in place of whatever is running. Any other definition changes nothing.
    void StartSkill(const UpgradeDefinition& def);
    void EndSkillInstant() const;
    /// Gives the guns back at once, and a moment later lets time be slowed again and puts out the aura. The skill
    /// itself runs on to its own end.
    Routine EndSkillCoroutine();

    std::string RaycastFunction(Vec2 screenPoint) const override;
    bool IsPointerOverUIElement() const override;
    static std::vector<Handle<Object>> GetEventSystemRaycastResults();

    bool ReturnGameActive() const { return gameActive; }
    bool ReturnNormalTime() const { return normalTime; }
    bool ReturnMenuIsActive() const { return menuIsActive; }
    int ReturnDontSlowTime() const { return dontSlowTime; }
    void ForceGameActive();
    void NormalTime2() { normalTime = true; }

    static inline int controlType = Steering::FingerFollow;
    static inline bool pressedAndHold = false; ///< the finger is down, and came down on the playfield

private:
    void OnCreate() override;

    void HandleInput() override;
    void HandleBackKey();
    void TouchDown() override;
    void TouchDownInBossTime() override;
    void TouchUpInBossTime() override;
    float WakeDelay() const override { return 0.01f; }
    void TapStartCircle() override;
    void ShowPlane(bool shown) override;
    void OnRevived() override;

    void EndActiveWeapon() override;
    void OnEndSkill();

    std::vector<Handle<SkillBase>> skills; ///< by id, from the first skill's
    std::vector<Handle<Object>> auras;
    Handle<SkillBase> activeSkill;
    Handle<Object> activeAura;
};
