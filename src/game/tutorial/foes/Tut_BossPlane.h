#pragma once

#include "game/bosses/intro/IntroEvents.h"
#include "game/bosses/plane/BossPlane.h"

/// Zezuze's plane. The timeline brings it in, arms it, and has it launch the secret weapon.
class Tut_BossPlane final : public BossPlane {
public:
    static void Describe(TypeInfo<Tut_BossPlane>& type);

    void FirstPositionBoss();
    void FireAway() override;
    void LaunchSecretWeapon() { CallAfter("LaunchSecretWeaponWithDelay", 3); }

    void SetHealthBar() override;
    void EnableSecondWave() override { ArmSecondWave(); }
    void EnableThirdWave() override { ArmThirdWave(); }
    void DestroyBoss() override { Die(); }

private:
    int Stage() const override { return 1; }
    void LaunchSecretWeaponWithDelay() { bossSecretWeapon->SetActive(true); }

    Handle<Object> bossSecretWeapon;
};

/// What the clips of that plane and of its secret weapon call at their events.
class Tut_BossReady final : public BossReady {
public:
    static constexpr std::string_view ArrivalClip = "Tut_BossPlaneArrival";

    static void Describe(TypeInfo<Tut_BossReady>& type);

    /// Holds the arrival until the timeline lets it go on.
    void TemporarilyStop();
    static void LaunchingBomb();
    void BombExplode();
};
