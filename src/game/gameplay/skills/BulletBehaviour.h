// The projectiles of the skills' guns.
#pragma once

#include "game/core/Prelude.h"

class DamageSource;

/// Flies along its own up axis when its gun moves it, at full speed even in slow motion.
class BulletBehaviour : public Behaviour {
public:
    static void Describe(TypeInfo<BulletBehaviour>& type);

    virtual void UpdateBullet();

    Handle<DamageSource> damageSource;

private:
    void OnBecameInvisible() override { CallAfter("DestroyBullet", 1); }
    void DestroyBullet() { object->Destroy(); }

    float speed = 0;
};

/// Curves as it flies.
class BulletBehaviour2 final : public BulletBehaviour {
public:
    /// Sets it to end up `degrees` off its present heading.
    void Curve(float degrees);
    void UpdateBullet() override;

private:
    Quat targetRotation{1, 0, 0, 0};
    float mod = 0;
};
