/*
 * Turns the hero's upgrade levels into one strength index and a list of drops, and writes the
 * stars and weapon stocks to the store.
 */
#include "game/gameplay/hero/HeroState.h"

#include "engine/services/Store.h"
#include "game/progress/HeroRecords.h"

int HeroState::CalculateLevelBasedIndex(int level) {
    if (level <= 3) return 1;
    return level <= 6 ? 2 : 3;
}

int HeroState::CalculateEnemyIndex() const {
    // Twelve levels are summed after mapping: 0 and 3 count as 1, 4 as 2 and 7 as 3.
    int index = 0;
    for (const int level : {healthLvl, armorLvl, mainGunLvl, wingGunLvl, sideGunLvl, magnetLvl, shieldLvl,
                            doubleStarsLvl, bombLvl, teslaLvl, laserLvl, bladesLvl}) {
        index += CalculateLevelBasedIndex(level);
    }
    return index;
}

void HeroState::GenerateCollectableList() {
    collectables = {Health, DoubleStars, Magnet, Shield};
    if (armorLvl > 0) collectables.push_back(Armor);
}

void HeroState::SaveRecord() const {
    HeroStateRecord{stars, highScore, laserWeaponNumber, teslaWeaponNumber, bladesWeaponNumber, bombWeaponNumber}
        .Write();
    engine::Store::Save();
}
