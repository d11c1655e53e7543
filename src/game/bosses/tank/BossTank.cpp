/*
 * Gives the tank boss its part healths, wave sizes, movement sound and colours, and its own way of
 * starting a first-wave part. ArmFirstWaveEntry makes one part hittable and tells it to fire,
 * logging what it finds. ColorTheTank walks the tank's holders by path and passes them to helpers,
 * some of which serve both sides with one set of names.
 */
#include "game/bosses/tank/BossTank.h"

#include "engine/physics/Collider.h"
#include "game/audio/SoundManager.h"

const Registered<BossTank> registered;

void BossTank::Describe(TypeInfo<BossTank>& type) {
    type.Inherit<BossBody>();
    type.Field("cannonHealth", &BossTank::cannonHealth);
    type.Field("turretBottomHealth", &BossTank::turretBottomHealth);
    type.Field("turretMiddleHealth", &BossTank::turretMiddleHealth);
    type.Field("turretTopHealth", &BossTank::turretTopHealth);
    type.Field("laserGunHealth", &BossTank::laserGunHealth);
}

std::vector<BossBody::PartKind> BossTank::PartKinds() {
    // As the addresses of the fields are handed out, values written through them are what the
    // tank's guns later read in StartingHealth.
    return {{&cannonHealth, 1},
            {&turretBottomHealth, 2},
            {&turretMiddleHealth, 2},
            {&turretTopHealth, 2},
            {&laserGunHealth, 2}};
}

BossBody::WaveSizes BossTank::Waves() const {
    // ForSurfaceLevel picks one row. The rows differ only in the second number, 3, 5 or 7, and in
    // the last, 1 in the first row and 2 in the others.
    static constexpr std::array<WaveSizes, 3> Table{{{2, 3, 1, 1}, {2, 5, 1, 2}, {2, 7, 1, 2}}};
    return ForSurfaceLevel(Table);
}

void BossTank::StartMovementSound() {
    SoundManager::Instance()->Play_BossTankMovement();
}

void BossTank::StopMovementSound() {
    SoundManager::Instance()->Stop_BossTankMovement();
}

void BossTank::ArmFirstWaveEntry(int index) {
    // An index past the end and an empty entry both end up as null, so one test handles both: with
    // four parts, index 4 logs the error and returns.
    const Handle<Object> part = index < std::ssize(Parts()) ? Parts()[index] : nullptr;
    if (!part) return Log::Error("Turret {} in level {} is null", index, bossLevel);

    if (const Handle<Collider> collider = part->Get<Collider>()) {
        collider->enabled = true;
        Log::Info("Enabled collider for turret {} in level {}", index, bossLevel);
    } else {
        Log::Error("No collider found on turret {} in level {}", index, bossLevel);
    }
    // Sent whether or not a collider was found, so a part that cannot be hit still joins the
    // fight.
    part->Send("FireAway");
}

void BossTank::ColorTheTank(const Color& color) {
    Object& tank = *object->At("AnimationHolder");
    ColorTankBody(*tank.At("TankBodyHolder"), color);
    // Only holders whose names differ by nothing but the side fit in this loop. The wings and
    // upper wheels follow separately, since their paths vary in other ways, such as
    // AnimationHolder1 on the right and AnimationHolder2 on the left.
    for (const std::string side : {"Left", "Right"}) {
        ColorLaser(*tank.At("MainLaser" + side + "/AnimationHolder/LaserHolder/AnimationHolder"), color);
        ColorTurretHatch(*tank.At("TurretUpper1Holder" + side + "/AnimationHolder/Hatch"), color);
        ColorTurretHatch(*tank.At("TurretLower1Holder" + side + "/AnimationHolder/Hatch"), color);
        ColorWheelSection(*tank.At("TankWheelDown" + side + "Holder/AnimationHolder"), color);
    }
    ColorWing(*tank.At("WingRightHolder"), color);
    ColorWing(*tank.At("WingLefttHolder"), color);
    ColorMainCanon(*tank.At("TankMainCanonHolder/AnimationHolder/TankCanonHolder"), color);
    ColorUpperWheelSection(*tank.At("TankWheelUpRightHolder/AnimationHolder1"), color);
    ColorUpperWheelSection(*tank.At("TankWheelUpLeftHolder/AnimationHolder2"), color);
}

void BossTank::ColorTankBody(Object& body, const Color& color) {
    Paint(*body.At("Normal"), {"ColorBossTankBody", "ColorBossTankCockpit", "ColorMainGun"}, color);
    Paint(*body.At("Damaged"), {"ColorBossTank_56", "ColorBossTank_63"}, color);
}

void BossTank::ColorLaser(Object& laser, const Color& color) {
    Paint(laser, {"Normal/ColorBossTankEngine", "Damaged/ColorBossShipEngineDamaged"}, color);
}

void BossTank::ColorWing(Object& wing, const Color& color) {
    // Both wings come through here, so the left one is also looked up by the names that say Right.
    Paint(wing, {"Normal/ColorWingRight", "Damaged/ColorWingRightDamaged"}, color);
}

void BossTank::ColorMainCanon(Object& cannon, const Color& color) {
    // The second body piece is a child of the first, hence the longer path.
    Paint(cannon, {"Normal/ColorCanonBody1", "Normal/ColorCanonBody1/ColorCanonBody2", "Damaged/ColorCanonBodyDamaged"},
          color);
}

void BossTank::ColorWheelSection(Object& section, const Color& color) {
    // The intact and the damaged axle use the same two child names, so one list serves both.
    for (const auto* axle : {"MetalThingLowerLeftDown/MetalThingUpperLeftDown", "MetalThingLowerLeftDownDamaged"}) {
        Paint(*section.At(axle), {"ColorOnMetalThing1", "ColorOnMetalThing2"}, color);
    }
    Paint(section, {"ColorWheelBumperLeftDown", "ColorWheelBumperLeftDownDamaged", "ColorWheelBumperShadow"}, color);
}

void BossTank::ColorUpperWheelSection(Object& section, const Color& color) {
    Paint(section, {"ColorWheelBumperRightUp", "ColorWheelBumperShadow", "ColorWheelBumperRightUpDamaged"}, color);
    // This hatch sits inside the wheel section and is painted with it. With the four from the loop
    // in ColorTheTank, the two upper sections bring the tank's hatches to six.
    ColorTurretHatch(*section.At("TurretUpper2HolderRight/AnimationHolder/Hatch"), color);
}
