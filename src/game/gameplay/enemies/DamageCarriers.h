// What the hero's projectiles carry for whatever they hit.
#pragma once

#include "game/core/Prelude.h"

namespace engine {
class ParticleSystem;
}

/// The damage of a hit by its object.
class DamageSource final : public Component {
public:
    static void Describe(TypeInfo<DamageSource>& type);

    int Dmg = 0;
};

/// Makes a child collider hit as hard as its parent.
class CopyDamageSource final : public Behaviour {
private:
    void OnStart() override;
};

/// Leaves a copy of the particle system of the projectile's first child wherever the projectile strikes.
class BulletEffect final : public Behaviour {
public:
    /// The projectile is spent.
    void OnHit(Vec3 position);
    /// The projectile flies on.
    void OnHit1(Vec3 position);

private:
    void OnStart() override;

    Handle<ParticleSystem> hitFx;
};
