#pragma once

#include <vector>

/// The values of a hero that enemies, bosses and screens share. It outlives the scene; a new scene's hero sets all of
/// it again but the score, the deaths and the record of drops, which last for a run.
struct HeroState {
    /// The kinds of power-up in `collectables`.
    enum Collectable { Health = 1, DoubleStars, Magnet, Shield, Armor };

    /// How strong one upgrade level counts as, from 1 to 3.
    static int CalculateLevelBasedIndex(int level);
    /// How strong the hero is, from 12 to 36.
    int CalculateEnemyIndex() const;
    void GenerateCollectableList();
    /// Forces the stars, the high score and the stocks of weapons to disk.
    void SaveRecord() const;

    int stars = 0;
    int score = 0;
    int highScore = 0;
    int numberOfKills = 0; ///< how often the hero has died in this run

    int health = 0, healthStart = 0;
    int armor = 0, armorStart = 0;

    int healthLvl = 0, armorLvl = 0;
    int mainGunLvl = 0, wingGunLvl = 0, sideGunLvl = 0;
    int magnetLvl = 0, shieldLvl = 0, doubleStarsLvl = 0;
    int bombLvl = 0, teslaLvl = 0, laserLvl = 0, bladesLvl = 0;

    int mainGunDamage = 0, wingGunDamage = 0, sideGunDamage = 0;
    int bombDamage = 0, teslaDamage = 0, laserDamage = 0, bladesDamage = 0;
    float magnetDuration = 0, shieldDuration = 0, doubleStarsDuration = 0;                          ///< seconds
    int bombWeaponNumber = 0, teslaWeaponNumber = 0, laserWeaponNumber = 0, bladesWeaponNumber = 0; ///< uses left

    int enemyLevelIndex = 0;       ///< picks the enemies' colours
    int collectableNumber = 0;     ///< kills between two power-ups
    std::vector<int> collectables; ///< what enemies may drop
    int enemiesKilledFromLastCollectable = 0;
    int lastGeneratedCollectable = 0, generatedCollectable = 0; ///< indexes into `collectables`
};
