/*
 * Times a gun's shots and walks round its pool, which Load has to create before Launch is called.
 */
#include "game/gameplay/hero/Gun.h"

#include "game/gameplay/hero/Bullet.h"

void Gun::Load(std::string_view poolPath, int speedLevel) {
    constexpr float GainPerLevel = 0.025f;
    bulletPool = Resources::Load(poolPath)->Instantiate();
    fireRate = BaseFireRate - GainPerLevel * static_cast<float>(speedLevel);
}

bool Gun::Tick() {
    if (!bulletPool) return false;
    if (fireRateCounter < fireRate) {
        fireRateCounter += Time::Delta();
        return false;
    }
    fireRateCounter = 0;
    return true;
}

bool Gun::Launch() {
    // The index moves on even past a bullet that is still flying, so that turn passes without a
    // shot.
    if (bulletIndex == bulletPool->ChildCount()) bulletIndex = 0;
    const auto bullet = bulletPool->Child(bulletIndex++)->Require<PooledBullet>();
    if (bullet->available) bullet->initialized = true;
    return bullet->available;
}
