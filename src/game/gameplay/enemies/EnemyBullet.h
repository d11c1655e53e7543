#pragma once

#include "game/core/Prelude.h"

/// A pooled enemy shot. It waits at its pool's origin until a gun asks for it, and goes back when it leaves the view.
class EnemyBullet : public Behaviour {
public:
    static void Describe(TypeInfo<EnemyBullet>& type);
    /// The bullet of `pool` whose turn it is, free or not. Moves `index` on to the next.
    static EnemyBullet& NextOf(const Object& pool, int& index);

    void ResetBullet();
    void OnBecameInvisible() override { ResetBullet(); }

    bool available = true;    ///< parked and free
    bool initialized = false; ///< a gun has asked for it
    int speed = 0;            ///< units per second
    bool FireStraight = true; ///< straight down, or else at the hero
    Vec3 enemyPosition{0};    ///< where it is launched from

protected:
    /// Where an aimed shot flies.
    virtual Vec3 TargetPosition() const;

private:
    void OnUpdate() override;
    void Launch();

    Vec3 directionVector{0};
};
