#pragma once

#include "game/core/Prelude.h"

/// The last child of a group of ground units. It wakes some of its siblings as the view comes up to it, and switches
/// the group off once the view has gone by.
class GroundEnemiesActivation final : public Behaviour {
public:
    void OnContactEnter(Collider& other) override;

private:
    void WakeEnemies();

    int randomNumber = 0; ///< how many it woke last time
};
