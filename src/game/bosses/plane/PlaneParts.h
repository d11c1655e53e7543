// The guns of the plane boss.
#pragma once

#include "game/bosses/parts/BossLaserGun.h"
#include "game/bosses/parts/BossMainGun.h"
#include "game/bosses/parts/BossTurret.h"
#include "game/bosses/plane/BossPlane.h"

/// First wave: a turret on one half of the tailplane, which it takes with it.
class SmallWingTurret : public PartOf<BossPlane, BossTurret> {
public:
    static void Describe(TypeInfo<SmallWingTurret>& type);

    SmallWingTurret() : PartOf(Wave::First, 10) {}

private:
    int StartingHealth() const override { return boss->smallWingTurretHealth; }
    Sprites HitSprites() const override { return {turretHit, wingHit}; }
    void WreckSurroundings() override { Wreck(*normalWing, *damagedWing); }

    Handle<Renderer> wingHit;
    Handle<Object> normalWing, damagedWing;
};

/// First wave: the laser on the tail.
class TailGun : public PartOf<BossPlane, HullMountedLaserGun> {
public:
    static void Describe(TypeInfo<TailGun>& type);

    TailGun() : PartOf(Wave::First) {}

private:
    int StartingHealth() const override { return boss->tailGunHealth; }
    Sprites HitSprites() const override { return {tailGunHit, tailGunBodyHit}; }

    Handle<Renderer> tailGunHit, tailGunBodyHit;
};

/// Second wave. A "1" in the name of its `wholeParent` makes it a large one.
class WingTurret : public PartOf<BossPlane, WingMountedTurret> {
public:
    static void Describe(TypeInfo<WingTurret>& type);

private:
    int StartingHealth() const override;
    void OnWingWrecked() override;

    Handle<Object> EngineLaserGunLargeNormal, EngineLaserGunLargeDamaged;
    Handle<Object> EngineLaserGunSmallNormal, EngineLaserGunSmallDamaged;
};

/// Second wave: a laser on an engine. "Small" in the name of its `wholeParent` makes it a small one.
class WingLaserGun : public PartOf<BossPlane, WingMountedLaserGun> {
public:
    static void Describe(TypeInfo<WingLaserGun>& type);

private:
    int StartingHealth() const override;
    void ShowWreck() override;
    void OnWingWrecked() override { Wreck(*otherLaserGunEngineNormal, *otherLaserGunEngineDamaged); }

    Handle<Object> LaserGunRootNormal;
    Handle<Object> otherLaserGunEngineNormal, otherLaserGunEngineDamaged;
};

/// Third wave: the cannon in the figurehead's mouth. Emptying it empties the whole boss.
class MainGun : public PartOf<BossPlane, BossMainGun> {
public:
    MainGun() : PartOf(Model{"MainGunArrivingAnimation", 40, {5, 3.5f, 2}}) {}

private:
    int StartingHealth() const override { return boss->mainGunHealth; }
    void LoseHealth(int amount) override;
};
