#pragma once

#include <array>

#include "game/bosses/BossBody.h"

/// A boss that fights from the ground or the water. Its wreck stays where it stopped, and the view flies on over it.
class SurfaceBoss : public BossBody {
protected:
    /// This level's row of a wave table.
    WaveSizes ForSurfaceLevel(const std::array<WaveSizes, 3>& table) const;
    /// Tints the eight leaves of a turret's hatch.
    static void ColorTurretHatch(Object& hatch, const Color& color);

private:
    void Fall() final;
};
