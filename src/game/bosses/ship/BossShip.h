/*
 * Declares the ship boss: a surface boss that fills in the base's hooks and holds a starting
 * health for each of its guns except the main one, which uses mainGunHealth.
 */
#pragma once

#include "game/bosses/SurfaceBoss.h"

/// The boss of stages 2, 5, 8 and so on.
class BossShip final : public SurfaceBoss {
public:
    /// What its parts call it in content.
    static constexpr std::string_view FieldName = "bossShip";

    static void Describe(TypeInfo<BossShip>& type);

    void ColorTheShip(const Color& color);

    // These stay 0 until they are filled in, and a gun that asks before then starts with 0.
    int bottomGunHealth = 0;
    int turretBottomHealth = 0, turretMiddleHealth = 0, turretTopHealth = 0;
    int middleLaserGunHealth = 0;

private:
    std::vector<PartKind> PartKinds() override;
    WaveSizes Waves() const override;
    void Tint(const Color& color) override { ColorTheShip(color); }
    void StartMovementSound() override;
    void StopMovementSound() override;

    static void ColorShipBody(Object& body, const Color& color);
    static void ColorLaser(Object& laser, const Color& color);
    static void ColorWing(Object& wing, const Color& color);
};
