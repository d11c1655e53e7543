#pragma once

#include "game/core/Prelude.h"

/// Scatters the stars that a boss's parts leave. A count is drawn from its minimum up to, but not including, its
/// maximum.
class BossStars final : public Behaviour {
public:
    static void Describe(TypeInfo<BossStars>& type);
    static Handle<BossStars> Instance() { return Scenes::FindCached(instance); }

    /// One after another, around wherever `spawnPosition` is at the time.
    void GenerateCoins(int min, int max) { StartRoutine(GenerateCoinsWithDelay(min, max)); }
    Routine GenerateCoinsWithDelay(int min, int max);

    // All at once, around this object.
    void GenerateCoinsOnTurretDestroyed() const { Burst(turretMinCoins, turretMaxCoins, 2); }
    void GenerateCoinsOnLaserDestroyed() const { Burst(laserMinCoins, laserMaxCoins, 2); }
    void GenerateCoinsOnTankMainGunDestroyed() const { Burst(tankMainGunMinCoins, tankMainGunMaxCoins, 2); }
    void GenerateCoinsOnBossDestroyed() const { Burst(bossDeathMinCoins, bossDeathMaxCoins, 3); }

    Vec3 spawnPosition{0};

private:
    void Burst(int min, int max, float reach) const;

    static inline Handle<BossStars> instance;

    int turretMinCoins = 5, turretMaxCoins = 10;
    int laserMinCoins = 10, laserMaxCoins = 15;
    int bossDeathMinCoins = 25, bossDeathMaxCoins = 30;
    int tankMainGunMinCoins = 12, tankMainGunMaxCoins = 17;
};
