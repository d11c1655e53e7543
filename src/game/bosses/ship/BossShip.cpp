/*
 * Gives the ship boss its own part healths, wave sizes, movement sound and hull colours on top of
 * what the shared boss base does. The health fields registered here are the ones that the ship's
 * guns read back as their starting health. Recolouring starts in ColorTheShip, which finds the
 * holders by path and hands them to helpers that paint the pieces below.
 */
#include "game/bosses/ship/BossShip.h"

#include "game/audio/SoundManager.h"

const Registered<BossShip> registered;

void BossShip::Describe(TypeInfo<BossShip>& type) {
    type.Inherit<BossBody>();
    type.Field("bottomGunHealth", &BossShip::bottomGunHealth);
    type.Field("turretBottomHealth", &BossShip::turretBottomHealth);
    type.Field("turretMiddleHealth", &BossShip::turretMiddleHealth);
    type.Field("turretTopHealth", &BossShip::turretTopHealth);
    type.Field("middleLaserGunHealth", &BossShip::middleLaserGunHealth);
}

std::vector<BossBody::PartKind> BossShip::PartKinds() {
    // The entries carry the addresses of this boss's own fields, not their values, so a health can
    // be written through the list, and the list must not outlive the boss.
    return {{&bottomGunHealth, 1},
            {&turretBottomHealth, 2},
            {&turretMiddleHealth, 2},
            {&turretTopHealth, 2},
            {&middleLaserGunHealth, 2}};
}

BossBody::WaveSizes BossShip::Waves() const {
    static constexpr std::array<WaveSizes, 3> Table{{{2, 2, 1, 1}, {3, 4, 1, 2}, {3, 6, 1, 2}}};
    return ForSurfaceLevel(Table);
}

void BossShip::StartMovementSound() {
    SoundManager::Instance()->Play_BossShipMovement();
}

void BossShip::StopMovementSound() {
    SoundManager::Instance()->Stop_BossShipMovement();
}

void BossShip::ColorTheShip(const Color& color) {
    Object& ship = *object->At("AnimationHolder");
    Object& deck = *ship.At("ShipBodyHolder");
    ColorShipBody(*deck.At("BossShipBodyHolder"), color);
    ColorLaser(*deck.At("MainLaser/AnimationHolder/LaserHolder/AnimationHolder"), color);
    // The loop variable is a std::string because two literals cannot be joined with +. For "Left"
    // the names become TurretUpperHolderLeft, LaserLeftHolder and LeftWingHolder; the wings hang
    // from the ship, the other two from the deck.
    for (const std::string side : {"Left", "Right"}) {
        ColorTurretHatch(*deck.At("TurretUpperHolder" + side + "/AnimationHolder/Hatch"), color);
        ColorLaser(*deck.At("Laser" + side + "Holder/AnimationHolder"), color);
        ColorWing(*ship.At(side + "WingHolder"), color);
    }
}

void BossShip::ColorShipBody(Object& body, const Color& color) {
    // 44 is a part name like the others, not a range. Parts 3 and 9 are absent because ColorWing
    // paints them.
    for (const int part : {1, 4, 44, 5, 6, 7, 8}) Paint(body, {fmt::format("Normal/ColorBossShipPart{}", part)}, color);
    Paint(body, {"Damaged/ColorBossShipPart1Damaged"}, color);
}

void BossShip::ColorLaser(Object& laser, const Color& color) {
    Paint(laser, {"Normal/ColorBossShipEngine", "Damaged/ColorBossShipEngineDamaged"}, color);
}

void BossShip::ColorWing(Object& wing, const Color& color) {
    Paint(wing, {"Normal/ColorBossShipPart3", "Normal/ColorBossShipPart9", "Damaged/ColorBossShipPart3Damaged"}, color);
}
