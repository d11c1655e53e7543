#pragma once

#include <array>

#include "game/gameplay/hero/Hero.h"

/// The hero of a stage. His strength comes from the upgrades bought, the stars he collects go to the wallet, and his
/// first death in a run brings the offer to keep playing.
class QuilloPlane final : public Hero {
public:
    static void Describe(TypeInfo<QuilloPlane>& type);
    static Handle<QuilloPlane> Instance() { return Hero::Instance().As<QuilloPlane>(); }

    /// The kills until the next power-up: fewer for a player who has never cleared a stage.
    static int DrawCollectableNumber();

    QuilloPlane() : Hero(state) {}

    void AddStars(int count) override;
    /// Keeping a run going is paid in diamonds.
    void TakeAwayStars(int price) override;
    /// Adds the stars collected since the last time to the wallet's coins.
    void BankStars();

    /// The ids of the upgrades.
    static constexpr int armorId = 0, healthId = 1, mainGunId = 2, sideGunId = 3, wingGunId = 4;
    static constexpr int doubleStarsId = 5, magnetId = 6, shieldId = 7;
    static constexpr int bladesId = 8, bombId = 9, laserId = 10, teslaId = 11;

    /// What repairs can bring him up to, by level.
    static constexpr std::array healthValues{1000, 1100, 1200, 1300, 1400, 1500, 1600, 1700, 1800, 1900, 2000};
    static constexpr std::array armorValues{0, 300, 400, 500, 600, 700, 800, 900, 1000, 1100, 1200};
    static constexpr float laserDuration = 5, teslaDuration = 3, bladesDuration = 7; ///< seconds
    static constexpr int allowedKeepPlayingNumber = 1;

    static inline HeroState state;
    static inline int selectedBullet = mainGunId; ///< the id of the guns' kind of bullet

private:
    void OnCreate() override;
    void OnStart() override;
    static void InitializeState();
    static void InitializeStats();
    static void InitializeWeaponNumbers();
    static void InitializeCollectables();
    void InitializeHealthAndArmor();

    void HandleEnemyShot(Collider& shot) override;
    void HandleLongBullet(Object& shot);
    int RammingDamage(int enemyHealth) const override;
    void AfterDeath() override;

    int HealthCap() const override { return healthValues.at(state.healthLvl); }
    int ArmorCap() const override { return armorValues.at(state.armorLvl); }
    std::string HealthLabel() const override;
    std::string ArmorLabel() const override;
    std::string ScoreLabel() const override { return std::to_string(state.score); }

    Handle<Text> starsText;
    int collectedStars = 0; ///< in this stage
    int bankedStars = 0;    ///< those of them that are in the wallet
    int maceDamage = 0;
};
