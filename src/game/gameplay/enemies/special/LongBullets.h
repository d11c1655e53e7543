#pragma once

#include "game/core/Prelude.h"

/// A salvo. It fires its children one after another for as long as the enemy that owns it lives, then comes loose from
/// that enemy and removes itself when they have flown. The owner is the first child of its great-grandparent.
class LongBullets final : public Behaviour {
public:
    static void Describe(TypeInfo<LongBullets>& type);

    float timeBetweenSpawn = 0.35f; ///< seconds

private:
    void OnStart() override { StartRoutine(FireSalvo()); }
    Routine FireSalvo();
};
