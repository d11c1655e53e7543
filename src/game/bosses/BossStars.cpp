/*
 * Drops stars either in one burst around this object or one by one around a point that can be
 * moved. Both ways draw their count once, as the loop starts, and leave the single star to
 * DropStar.
 */
#include "game/bosses/BossStars.h"

#include "game/gameplay/hero/StarDestroyer.h"

const Registered<BossStars> registered;

void BossStars::Describe(TypeInfo<BossStars>& type) {
    type.Field("turretMinCoins", &BossStars::turretMinCoins);
    type.Field("turretMaxCoins", &BossStars::turretMaxCoins);
    type.Field("laserMinCoins", &BossStars::laserMinCoins);
    type.Field("laserMaxCoins", &BossStars::laserMaxCoins);
    type.Field("bossDeathMinCoins", &BossStars::bossDeathMinCoins);
    type.Field("bossDeathMaxCoins", &BossStars::bossDeathMaxCoins);
    type.Field("tankMainGunMinCoins", &BossStars::tankMainGunMinCoins);
    type.Field("tankMainGunMaxCoins", &BossStars::tankMainGunMaxCoins);
    type.Operation("GenerateCoinsOnTurretDestroyed", &BossStars::GenerateCoinsOnTurretDestroyed);
    type.Operation("GenerateCoinsOnLaserDestroyed", &BossStars::GenerateCoinsOnLaserDestroyed);
    type.Operation("GenerateCoinsOnTankMainGunDestroyed", &BossStars::GenerateCoinsOnTankMainGunDestroyed);
    type.Operation("GenerateCoinsOnBossDestroyed", &BossStars::GenerateCoinsOnBossDestroyed);
    type.Templates([](const BossStars&) { return std::vector{std::string(StarTemplate)}; });
}

// The position is read anew for each star, so moving it during the run moves the rest of the
// trail. Five stars fall at about 0, 0.1, 0.2, 0.3 and 0.4 seconds.
Routine BossStars::GenerateCoinsWithDelay(int min, int max) {
    for (int left = Random::Range(min, max); left > 0; --left) {
        DropStar(spawnPosition, 6);
        co_await Seconds(0.1f);
    }
}

void BossStars::Burst(int min, int max, float reach) const {
    for (int left = Random::Range(min, max); left > 0; --left) DropStar(object->Position(), reach);
}
