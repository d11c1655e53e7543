// The shots that bosses fire one by one.
#pragma once

#include "game/core/Prelude.h"

/// A turret's shot: a fresh copy that flies straight at where the hero was.
class TurretBullet : public Behaviour {
public:
    static void Describe(TypeInfo<TurretBullet>& type);

    void FireBullet();
    void ResetBullet();
    void OnBecameInvisible() override;

    bool available = true; ///< not launched: the original that turrets copy
    int damage = 0;

protected:
    /// Units a second, some of which go into depth.
    virtual float Speed(bool upward) const = 0;
    /// What a shot at a hero above the turret gains, to make up for the scrolling.
    static float UpwardBonus();

private:
    void OnStart() override;
    Routine BulletFired();
    bool IsOutOfPlay() const;
    void DisableBullet() {}

    Handle<Object> mainCameraPosition;
};

/// What every boss's turrets fire.
class SmallWingTurretBullet final : public TurretBullet {
public:
    static void Describe(TypeInfo<SmallWingTurretBullet>& type);

    static inline float speed = 5; ///< set by each turret as it starts

private:
    float Speed(bool upward) const override { return upward ? speed + UpwardBonus() : speed; }
};

/// A bullet that is as slow in every direction.
class ShipTurretBullet final : public TurretBullet {
public:
    static constexpr float speed = 5;

private:
    float Speed(bool /*upward*/) const override { return speed; }
};

/// One shot of a volley, which a clip moves. It is spent on the hero, his shield or his bomb.
class VolleyShot final : public Behaviour {
public:
    static void Describe(TypeInfo<VolleyShot>& type);

private:
    void ResetBullet() { object->Destroy(); }
};
