/*
 * Holds what surface bosses share: picking a wave row by level, tinting hatches, and a death that
 * leaves the wreck behind.
 */
#include "game/bosses/SurfaceBoss.h"

#include "engine/animation/ClipPlayer.h"
#include "game/bosses/BossRules.h"
#include "game/gameplay/hero/Hero.h"

namespace {

constexpr int HatchLeaves = 8;
constexpr float WreckDepth = 5;
constexpr float FlyOverSpeed = 4.5f;

} // namespace

BossBody::WaveSizes SurfaceBoss::ForSurfaceLevel(const std::array<WaveSizes, 3>& table) const {
    WaveSizes waves = ForLevel(table, bossLevel);
    // Levels outside 1 to 3 take the third row, but below 1 this copy gets three to a wing.
    if (bossLevel < 1) waves.perWing = 3;
    return waves;
}

void SurfaceBoss::ColorTurretHatch(Object& hatch, const Color& color) {
    for (int leaf = 1; leaf <= HatchLeaves; ++leaf)
        Paint(hatch, {fmt::format("ColorBossShipSmallPart{}", leaf)}, color);
}

void SurfaceBoss::Fall() {
    object->Translate({0, 0, WreckDepth});
    // Keeps OnLateUpdate from carrying the wreck along with the camera.
    bossCanMove = false;
    Clips()->Stop();
    StartRoutine(Hero::Instance()->MoveCameraSlowly(FlyOverSpeed));
    HandBackAfter(11);
}
