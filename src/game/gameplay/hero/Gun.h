#pragma once

#include "game/core/Prelude.h"

/// One of the hero's guns. At its own rate it steps through a pool of bullets, and fires the one it comes to if that is
/// free.
class Gun {
public:
    static constexpr float BaseFireRate = 0.425f;

    /// Creates its pool from a template. Each level of speed shortens the time between shots.
    void Load(std::string_view poolPath, int speedLevel);
    /// Lets the next Tick fire without waiting.
    void Cock() { fireRateCounter = BaseFireRate; }
    /// A frame of shooting. Tells whether a shot is due, which it never is without a pool.
    bool Tick();
    /// Tells whether a bullet left.
    bool Launch();

    Handle<Object> bulletPool;
    float fireRate = BaseFireRate; ///< seconds between shots

private:
    int bulletIndex = 0;
    float fireRateCounter = 0;
};
