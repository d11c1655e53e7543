#pragma once

#include "engine/animation/ClipPlayer.h"
#include "game/bosses/parts/BossPart.h"
#include "game/bosses/weapons/FireLaserEvent.h"

/// A gun that plays its firing clip on a timer. The clip warns the player, and an event in it fires the beam.
class BossLaserGun : public BossPart {
public:
    static void Describe(TypeInfo<BossLaserGun>& type);

    void FireAway() override;

protected:
    BossLaserGun(Wave wave, int health) : BossPart(health), wave(wave) {}

    void OnStart() override;
    /// The player of the firing clip.
    virtual ClipPlayer& ShotClips() const = 0;
    virtual void ShowWreck() = 0;
    /// Follows the beam's retreat when the gun is destroyed.
    virtual void SwitchLaserOffLater() { CallAfter("DisableLaser_JustInCase", 0.75f); }

    void StartFiring() { CallRepeating("FireLaser", laserInitialTime, laserInterval); }

private:
    void OnDestroyed() final;
    void FireLaser();
    void DisableLaser_JustInCase() { laserEvent->Laser->SetActive(false); }

    static constexpr int damage = 100;

    Wave wave;
    Handle<FireLaserEvent> laserEvent;
    float laserInitialTime = 2;
    float laserInterval = 7;
};

/// A laser gun on the hull itself. Its firing clip is that of the nearest object above it that has clips.
class HullMountedLaserGun : public BossLaserGun {
public:
    static void Describe(TypeInfo<HullMountedLaserGun>& type);

protected:
    explicit HullMountedLaserGun(Wave wave) : BossLaserGun(wave, 10) {}

    void OnStart() override;

private:
    ClipPlayer& ShotClips() const final { return *shotAnimation; }
    void ShowWreck() final { damaged->SetActive(true); }

    Handle<ClipPlayer> shotAnimation;
    Handle<Object> damaged;
};

/// A laser gun of the second wave. The last part on its wing takes the wing with it.
class WingMountedLaserGun : public BossLaserGun {
public:
    static void Describe(TypeInfo<WingMountedLaserGun>& type);

protected:
    WingMountedLaserGun() : BossLaserGun(Wave::Second, 20) {}

    void ShowWreck() override;
    virtual void OnWingWrecked() {}

    Handle<Object> LaserGunEngineDamaged;

private:
    Sprites HitSprites() const final { return {EngineHit, LaserGunRootHit, LaserGunHit, LaserGunBodyHit, wingHit}; }
    ClipPlayer& ShotClips() const final { return *LaserGunFire; }

    Handle<Renderer> EngineHit, LaserGunRootHit, LaserGunHit, LaserGunBodyHit, wingHit;
    Handle<ClipPlayer> LaserGunFire;
    Handle<Object> wingNormal, wingDamaged;
    bool leftWing = false;
};
