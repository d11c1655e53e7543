#pragma once

#include "game/bosses/BossBody.h"

/// The boss of stages 1, 4, 7 and so on. It breaks up in the air.
class BossPlane : public BossBody {
public:
    /// What its parts call it in content.
    static constexpr std::string_view FieldName = "bossPlane";

    static void Describe(TypeInfo<BossPlane>& type);

    void ColorThePlane(const Color& color);

    int smallWingTurretHealth = 0;
    int tailGunHealth = 0;
    int wingTurretSmallHealth = 0, wingTurretLargeHealth = 0;
    int wingLaserGunSmallHealth = 0, wingLaserGunLargeHealth = 0;

private:
    std::vector<PartKind> PartKinds() override;
    WaveSizes Waves() const override;
    void Tint(const Color& color) override { ColorThePlane(color); }
    void StopMovementSound() override;
    void Fall() override;

    static void ColorWing(Object& wing, const Color& color);
    static void ColorEngine(Object& engine, const Color& color);
    static void ColorSmallWing(Object& wing, const Color& color);
};
