// Three ways for a projectile to steer toward a target.
#pragma once

#include "game/core/Prelude.h"

/// Turns the velocity of its Body toward the target, and is spent when it has flown its range.
class Missile final : public Behaviour {
public:
    static void Describe(TypeInfo<Missile>& type);

    Handle<Object> target;
    float range = 0;        ///< units left to fly
    float rotationRate = 0; ///< degrees per second

private:
    void OnUpdate() override;
};

/// Flies along its own z axis, which it swings toward the target, and blows up after a time.
class OP final : public Behaviour {
public:
    static void Describe(TypeInfo<OP>& type);

    Handle<Object> target;
    float speed = 0;
    float autoDestroyAfter = 0;     ///< seconds
    Handle<Object> explosion;       ///< a template
    float homingSensitivity = 0.1f; ///< the share of the turn made each frame

private:
    void OnStart() override { StartRoutine(AutoExplode()); }
    void OnUpdate() override;
    Routine AutoExplode();
};

/// Pushes its Body toward the target, the harder the further its velocity is from full speed that way.
class ttt final : public Behaviour {
public:
    static void Describe(TypeInfo<ttt>& type);

    Handle<Object> Target;
    float MaxSpeed = 0;

private:
    void OnUpdate() override;
};
