// The skills' guns.
#pragma once

#include <vector>

#include "game/gameplay/skills/BulletBehaviour.h"

/// Fires copies of a projectile for as long as it is active, and moves all that it has fired.
class GunBehaviour : public Behaviour {
public:
    static void Describe(TypeInfo<GunBehaviour>& type);

    void Active() { CallRepeating("CreateBullet", delayRate, shootRate); }
    virtual void DeActive() { CancelCall("CreateBullet"); }
    /// Takes its projectiles out of the air.
    void EndInstant();

    int damage = 0;

protected:
    virtual void CreateBullet();

private:
    void OnUpdate() override;

    Handle<BulletBehaviour> bulletPrefab;
    float shootRate = 0.2f; ///< seconds between shots
    float delayRate = 0;    ///< seconds before the first
    float mod = 0;          ///< degrees that a curving projectile turns
    std::vector<Handle<BulletBehaviour>> bullets;
};

/// Fires a set number of shots at each activation.
class GunBehaviour2 final : public GunBehaviour {
public:
    static void Describe(TypeInfo<GunBehaviour2>& type);

    void DeActive() override;

private:
    void CreateBullet() override;

    int loop = 1;
    int current = 0;
};
