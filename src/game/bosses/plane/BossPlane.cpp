/*
 * Supplies what the shared boss body needs to know about the plane: the health fields its guns
 * start from, the wave sizes for each level, the way it falls and how it is tinted. The tint walks
 * the object tree by name, from the plane to its wings and engines, so those names must match the
 * content.
 */
#include "game/bosses/plane/BossPlane.h"

#include "engine/animation/ClipPlayer.h"
#include "game/audio/SoundManager.h"
#include "game/bosses/BossRules.h"
#include "game/gameplay/hud/StagePopUps.h"

const Registered<BossPlane> registered;

void BossPlane::Describe(TypeInfo<BossPlane>& type) {
    type.Inherit<BossBody>();
    type.Field("smallWingTurretHealth", &BossPlane::smallWingTurretHealth);
    type.Field("tailGunHealth", &BossPlane::tailGunHealth);
    type.Field("wingTurretSmallHealth", &BossPlane::wingTurretSmallHealth);
    type.Field("wingTurretLargeHealth", &BossPlane::wingTurretLargeHealth);
    type.Field("wingLaserGunSmallHealth", &BossPlane::wingLaserGunSmallHealth);
    type.Field("wingLaserGunLargeHealth", &BossPlane::wingLaserGunLargeHealth);
}

std::vector<BossBody::PartKind> BossPlane::PartKinds() {
    // Each entry pairs a health field with the number of guns that use it, 11 in all without the
    // main gun. The fields start at zero and must be filled before the guns read them in
    // StartingHealth.
    return {{&smallWingTurretHealth, 2}, {&tailGunHealth, 1},           {&wingTurretSmallHealth, 2},
            {&wingTurretLargeHealth, 2}, {&wingLaserGunSmallHealth, 2}, {&wingLaserGunLargeHealth, 2}};
}

BossBody::WaveSizes BossPlane::Waves() const {
    // The last row agrees with PartKinds: 2 + 1 guns in the first wave, 2 + 2 + 2 + 2 in the
    // second, then the main gun, with 4 guns to a wing. A wave size above the number of guns
    // present would keep the next wave from being armed.
    static constexpr std::array<WaveSizes, 3> Table{{{2, 2, 1, 1}, {3, 4, 1, 2}, {3, 8, 1, 4}}};
    return ForLevel(Table, bossLevel);
}

void BossPlane::StopMovementSound() {
    SoundManager::Instance()->Stop_BossPlaneMovement();
}

void BossPlane::Fall() {
    Clips()->Play("DeathAnimation");
    StagePopUps::Instance()->PopupType() = Popup::Confirmation;
    HandBackAfter(9);
}

void BossPlane::ColorThePlane(const Color& color) {
    Object& plane = *object->At("AnimationHolder");
    // Normal and damaged looks are painted together, so a piece that is wrecked later keeps the
    // tint.
    Paint(*plane.At("PlaneBodyHolder"), {"PlaneBody", "PlaneBodyDamaged"}, color);
    // A std::string, so that + can join it to the literals: "Left" gives "PlaneWingLeftHolder".
    for (const std::string side : {"Left", "Right"}) {
        Object& wing = *plane.At("PlaneWing" + side + "Holder");
        ColorWing(wing, color);
        ColorEngine(*wing.At("PlaneEngineLaserGunBig" + side), color);
        ColorEngine(*wing.At("PlaneEngineLaserGunSmall" + side), color);
        ColorSmallWing(*plane.At("PlaneWingSmall" + side + "Holder"), color);
    }
}

void BossPlane::ColorWing(Object& wing, const Color& color) {
    Paint(wing, {"PlaneWing", "PlaneWingDamaged"}, color);
}

void BossPlane::ColorEngine(Object& engine, const Color& color) {
    Paint(*engine.At("AnimationHolder"), {"Normal/PlaneEngine", "Damaged/PlaneEngineDamaged"}, color);
}

void BossPlane::ColorSmallWing(Object& wing, const Color& color) {
    Paint(wing, {"Normal/PlaneWingSmall", "Damaged/PlaneWingDamaged"}, color);
}
