#pragma once

#include "game/core/Prelude.h"

/// A simpler boss: one body without parts, which rides below the main camera and is hurt only by the main gun.
class Boss final : public Behaviour {
public:
    static void Describe(TypeInfo<Boss>& type);

    /// Shows the banner, and then the boss.
    void SummonBoss();
    void OnContactEnter(Collider& other) override;

    int health = 400;

private:
    void HideBossText();
    void ShowBoss();
    Routine AdjustCameraSpeedForBoss();
    Routine TurnOffDamageSprite();
    void Die();
    void StartLoadNewStage();

    int availableTerrainType = 0;
    float bgMovingSpeed = 4; ///< the scroll speed during the fight
    std::vector<Handle<Object>> TurretsOrder;
};
