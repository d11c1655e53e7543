#pragma once

#include "game/core/Prelude.h"

/// A field that clears the enemy shots that enter it: the bomb's blast, and the hero's shield.
class Bomb final : public Behaviour {
public:
    void OnContactEnter(Collider& other) override;

    /// Flashes the shield.
    Routine ShieldHit();

private:
    Routine ShieldHitOff();
    static Routine ActivatecCol(Handle<Collider> collider);
};
