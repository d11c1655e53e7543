/*
 * Raises a projectile's damage once, at its start, on top of the value already in the field; a
 * name that matches nothing leaves it as it was.
 */
#include "game/gameplay/enemies/EnemyDamage.h"

#include "game/gameplay/Names.h"
#include "game/gameplay/stage/LevelGenerator.h"

const Registered<EnemyDamage> registered;

void EnemyDamage::Describe(TypeInfo<EnemyDamage>& type) {
    type.Field("damage", &EnemyDamage::damage);
}

void EnemyDamage::OnStart() {
    const int stage = LevelGenerator::currentStage;
    if (NameContains(*object, "Rocket")) {
        // On stage 3 a rocket gains 140.
        damage += 20 * stage + 80;
    } else if (NameContains(*object, "LongBulletJepPack")) {
        // This name also contains "LongBullet", so it has to be tested first; on stage 3 it adds
        // 36 and not 45.
        damage += 12 * stage;
    } else if (NameContains(*object, "LongBullet")) {
        damage += 15 * stage;
    }
}
