#pragma once

#include <array>

#include "game/gameplay/hero/Hero.h"

/// The hero of the tutorial. His strength comes from the hangar's records, he pays with the stars of those, and his
/// death leads into the comic.
class Tut_QuilloPlane final : public Hero {
public:
    using ByLevel = std::array<int, 11>;

    static void Describe(TypeInfo<Tut_QuilloPlane>& type);
    static Handle<Tut_QuilloPlane> Instance() { return Hero::Instance().As<Tut_QuilloPlane>(); }

    /// Reads the records, unless a run has gone on from a cleared stage.
    static void InitialisePlaneState();
    static void SavePlaneState();

    Tut_QuilloPlane() : Hero(state) {}

    void TakeAwayStars(int price) override { state.stars = std::max(state.stars - price, 0); }
    void OnContactEnter(Collider& other) override;

    // A newcomer gets more health and a stronger bomb than the first upgrade gives.
    static constexpr ByLevel healthValues{2000, 1100, 1200, 1300, 1400, 1500, 1600, 1700, 1800, 1900, 2000};
    static constexpr ByLevel armorValues{0, 550, 600, 650, 700, 750, 800, 850, 900, 950, 1000};
    static constexpr ByLevel mainGunDamageValues{50, 75, 100, 125, 150, 175, 200, 225, 250, 275, 300};
    static constexpr ByLevel wingGunDamageValues{0, 25, 35, 45, 55, 65, 75, 85, 95, 105, 115};
    static constexpr ByLevel sideGunDamageValues = wingGunDamageValues;
    static constexpr ByLevel bombDamageValues{500, 250, 350, 450, 550, 650, 750, 850, 950, 1050, 1150};
    static constexpr ByLevel laserDamageValues{150, 200, 275, 350, 425, 500, 575, 650, 725, 800, 875};
    static constexpr ByLevel teslaDamageValues{100, 175, 225, 275, 325, 375, 425, 475, 525, 575, 625};
    static constexpr ByLevel bladesDamageValues{100, 150, 200, 250, 300, 350, 400, 450, 500, 550, 600};
    static constexpr std::array<float, 11> magnetDurationValues{4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14};
    static constexpr auto shieldDurationValues = magnetDurationValues;
    static constexpr auto doubleStarsDurationValues = magnetDurationValues;

    static constexpr int teslaWeaponPrice = 100, laserWeaponPrice = 200, bladesWeaponPrice = 150, bombWeaponPrice = 300;

    static inline HeroState state;

private:
    void OnStart() override;

    int RammingDamage(int /*enemyHealth*/) const override { return 50; }
    void AfterDeath() override;
    static Routine LoadComic();

    int HealthCap() const override { return healthValues.at(state.healthLvl); }
    int ArmorCap() const override { return armorValues.at(state.armorLvl); }
    std::string HealthLabel() const override { return std::to_string(state.health); }
    std::string ArmorLabel() const override { return std::to_string(state.armor); }
    std::string ScoreLabel() const override { return fmt::format("SCORE: {}", state.score); }
};
