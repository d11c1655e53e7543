#pragma once

#include "game/core/Prelude.h"

/// One shot of a boss's laser gun, at an event of the gun's firing clip: the beam comes out, burns and goes back in.
class FireLaserEvent final : public Behaviour {
public:
    static void Describe(TypeInfo<FireLaserEvent>& type);

    void FireLaser();
    /// The gun is gone: a beam that is out goes back in now.
    void RetractForGood();

    Handle<Object> Laser; ///< its first child is the beam

private:
    void LaserInverse();
    void ResetAnimation();

    float LaserDuration = 2;
    bool dontInvertLaser = true; ///< cleared once the beam has been retracted for good
    bool laserShooting = false;
};
