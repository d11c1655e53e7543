#pragma once

#include "game/bosses/parts/BossPart.h"

/// A gun that follows the hero from the start and, once armed, fires at him in bursts.
class BossTurret : public BossPart {
public:
    static void Describe(TypeInfo<BossTurret>& type);

    void FireAway() final;

protected:
    BossTurret(Wave wave, int baseDamage) : BossPart(10), wave(wave), baseDamage(baseDamage) {}

    void OnStart() override;
    Sprites HitSprites() const override { return {turretHit}; }
    /// What else is wrecked with the turret.
    virtual void WreckSurroundings() {}
    /// The class-wide speed of the bullets that it fires.
    virtual float& BulletSpeed() const;

    Handle<Renderer> turretHit;
    int damage = 0;

private:
    void OnUpdate() final { TargetAndFire(); }
    void OnDestroyed() final;

    void TargetAndFire();
    void Fire();
    void FireBullet();
    void ResetBurstCount();

    Wave wave;
    int baseDamage;
    Handle<Object> turretGun;
    Handle<Object> damagedTurret;
    Handle<Object> bulletPool; ///< holds the bullet that every shot copies
    int bulletIndex = 0;
    Handle<ClipPlayer> turretArrival; ///< only on a turret that waits under a hatch
    float fireRate = 0.4f;            ///< seconds between the shots of a burst
    int burstLimit = 5;
    float burstDelay = 3.5f;
    int burstCount = 0;
    bool alreadyInvokedReset = false;
};

/// A turret of the second wave. The last part on its wing takes the wing with it.
class WingMountedTurret : public BossTurret {
public:
    static void Describe(TypeInfo<WingMountedTurret>& type);

protected:
    WingMountedTurret() : BossTurret(Wave::Second, 20) {}

    virtual void OnWingWrecked() {}

private:
    Sprites HitSprites() const final { return {turretHit, wingHit}; }
    void WreckSurroundings() final;

    Handle<Renderer> wingHit;
    Handle<Object> normalWing, damagedWing;
    bool leftWing = false;
};
