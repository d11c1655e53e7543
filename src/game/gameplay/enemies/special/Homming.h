#pragma once

#include "game/core/Prelude.h"

/// A rocket, or a goblin astride one, that flies along its down axis and keeps turning it toward the hero.
class Homming final : public Behaviour {
public:
    static void Describe(TypeInfo<Homming>& type);

    /// Blows the rocket up when its fuel is spent. Started by its clip.
    Routine AutoDestruct();
    void AvoidAutoDestruction() { StopRoutine("AutoDestruct"); }
    /// Picks one of the launcher's first four children; if that one is active, brings the rocket's mount home.
    void HommingRocketHelicopterPosition();

    float speedOfRotation = 3; ///< degrees per frame
    float speed = 3;           ///< units per second

private:
    void OnStart() override;
    void OnUpdate() override;

    Handle<Object> Target;
};
