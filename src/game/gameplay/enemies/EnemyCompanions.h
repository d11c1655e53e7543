// Small components that sit beside an enemy.
#pragma once

#include "game/core/Prelude.h"

/// Runs the default clip of its first child only while this object is in view.
class EnemyInstance final : public Behaviour {
public:
    void OnBecameVisible() override;
    void OnBecameInvisible() override;
};

/// A decoy: it swallows one shot of the main gun and is gone.
class EnemyTriggerEvent final : public Behaviour {
public:
    void OnContactEnter(Collider& other) override;
};

/// Keeps an aircraft's shadow, which turns with it, on the side away from the sun.
class EnemyShadow final : public Behaviour {
private:
    void OnLateUpdate() override;
};
