#pragma once

#include "game/bosses/SurfaceBoss.h"

/// The boss of stages 3, 6, 9 and so on.
class BossTank final : public SurfaceBoss {
public:
    /// What its parts call it in content.
    static constexpr std::string_view FieldName = "bossTank";

    static void Describe(TypeInfo<BossTank>& type);

    void ColorTheTank(const Color& color);

    int cannonHealth = 0;
    int turretBottomHealth = 0, turretMiddleHealth = 0, turretTopHealth = 0;
    int laserGunHealth = 0;

private:
    std::vector<PartKind> PartKinds() override;
    WaveSizes Waves() const override;
    void Tint(const Color& color) override { ColorTheTank(color); }
    std::string_view MovementClip() const override { return "TankMovement"; }
    void StartMovementSound() override;
    void StopMovementSound() override;
    /// Reports an entry that is missing or cannot be hit, and carries on.
    void ArmFirstWaveEntry(int index) override;

    static void ColorTankBody(Object& body, const Color& color);
    static void ColorLaser(Object& laser, const Color& color);
    static void ColorWing(Object& wing, const Color& color);
    static void ColorMainCanon(Object& cannon, const Color& color);
    static void ColorWheelSection(Object& section, const Color& color);
    static void ColorUpperWheelSection(Object& section, const Color& color);
};
