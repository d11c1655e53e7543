// The guns of the ship boss.
#pragma once

#include "game/bosses/parts/BossLaserGun.h"
#include "game/bosses/parts/BossMainGun.h"
#include "game/bosses/parts/BossTurret.h"
#include "game/bosses/ship/BossShip.h"

/// First wave: a turret at the stern.
class BottomTurret final : public PartOf<BossShip, BossTurret> {
public:
    BottomTurret() : PartOf(Wave::First, 10) {}

private:
    int StartingHealth() const override { return boss->turretBottomHealth; }
};

/// First wave: the laser at the stern. It stays behind its door, out of reach, for two seconds more.
class BottomLaserGun final : public PartOf<BossShip, HullMountedLaserGun> {
public:
    static void Describe(TypeInfo<BottomLaserGun>& type);

    BottomLaserGun() : PartOf(Wave::First) {}

    void FireAway() override;

private:
    int StartingHealth() const override { return boss->bottomGunHealth; }
    Sprites HitSprites() const override { return {tailGunHit, tailGunBodyHit, tailGunRootHit, engineHit}; }
    void LaserArrival();

    Handle<Renderer> tailGunHit, tailGunBodyHit, tailGunRootHit, engineHit;
    Handle<ClipPlayer> doorAnimation;
};

/// Second wave: a turret on a float.
class MiddleTurret final : public PartOf<BossShip, WingMountedTurret> {
    int StartingHealth() const override { return boss->turretMiddleHealth; }
};

/// Second wave: a laser on a float.
class MiddleLaserGun final : public PartOf<BossShip, WingMountedLaserGun> {
    int StartingHealth() const override { return boss->middleLaserGunHealth; }
};

/// Second wave: a turret under a hatch at the bow.
class TopTurret final : public PartOf<BossShip, BossTurret> {
public:
    TopTurret() : PartOf(Wave::Second, 30) {}

private:
    int StartingHealth() const override { return boss->turretTopHealth; }
};

/// Third wave.
class ShipMainGun final : public PartOf<BossShip, SurfaceMainGun> {
public:
    ShipMainGun() : PartOf("MainGunArrivingAnimationShip", {4, 3.5f, 3}) {}

private:
    int StartingHealth() const override { return boss->mainGunHealth; }
};
