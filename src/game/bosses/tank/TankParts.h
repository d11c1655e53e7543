// The guns of the tank boss.
#pragma once

#include "game/bosses/parts/BossLaserGun.h"
#include "game/bosses/parts/BossMainGun.h"
#include "game/bosses/parts/BossTurret.h"
#include "game/bosses/tank/BossTank.h"

/// First wave: a turret over a front track, which it takes with it.
class BottomTurretTank final : public PartOf<BossTank, BossTurret> {
public:
    static void Describe(TypeInfo<BottomTurretTank>& type);

    BottomTurretTank() : PartOf(Wave::First, 10) {}

private:
    int StartingHealth() const override { return boss->turretBottomHealth; }
    Sprites HitSprites() const override;
    void WreckSurroundings() override;

    Handle<Renderer> wheelHit1, wheelHit2, wheelHit3, wheelHit4, wheelHit5, wheelHit6;
    Handle<Object> wheelObjectDamaged1, wheelRendererDamaged2;
};

/// Second wave: a laser cannon that turns slowly after the hero, and opens fire on its own clock whichever wave is on.
class CannonTank final : public PartOf<BossTank, HullMountedLaserGun> {
public:
    static void Describe(TypeInfo<CannonTank>& type);

    CannonTank() : PartOf(Wave::Second) {}

    void FireAway() override;

private:
    void OnStart() override;
    void OnUpdate() override { TargetAndFire(); }
    int StartingHealth() const override { return boss->cannonHealth; }
    Sprites HitSprites() const override { return {baseHit, pipe1Hit, pipe2Hit, pipe3Hit}; }

    void TargetAndFire();
    void TurnOnPipeColliders();
    void LaserArrival();

    Handle<Renderer> baseHit, pipe1Hit, pipe2Hit, pipe3Hit;
    Handle<ClipPlayer> doorAnimation;
};

/// A length of the cannon's barrel. A bullet that hits it hits the cannon; wider weapons reach the cannon by
/// themselves.
class CannonPipe final : public Behaviour {
public:
    static void Describe(TypeInfo<CannonPipe>& type);

    void OnContactEnter(Collider& other) override;

private:
    Handle<CannonTank> cannon;
};

/// Second wave: a laser on a wing.
class LaserGunTank final : public PartOf<BossTank, WingMountedLaserGun> {
    int StartingHealth() const override { return boss->laserGunHealth; }
};

/// Second wave: a turret on a wing.
class MiddleTurretTank final : public PartOf<BossTank, WingMountedTurret> {
    int StartingHealth() const override { return boss->turretMiddleHealth; }
};

/// Second wave: a turret on the bumper of a rear track.
class TopTurretTank final : public PartOf<BossTank, BossTurret> {
public:
    static void Describe(TypeInfo<TopTurretTank>& type);

    TopTurretTank() : PartOf(Wave::Second, 30) {}

private:
    int StartingHealth() const override { return boss->turretTopHealth; }
    void WreckSurroundings() override { Wreck(*bumperNormal, *bumperDamaged); }

    Handle<Object> bumperNormal, bumperDamaged;
};

/// Third wave.
class TankMainGun final : public PartOf<BossTank, SurfaceMainGun> {
public:
    TankMainGun() : PartOf("MainGunArrivingAnimationTank", {5, 2, 3.5f}) {}

private:
    int StartingHealth() const override { return boss->mainGunHealth; }
};
