#include "game/gameplay/enemies/EnemyDamage.h"

#include "game/gameplay/stage/LevelGenerator.h"

const Registered<EnemyDamage> registered;

void EnemyDamage::Describe(TypeInfo<EnemyDamage>& type) {
    type.Field("damage", &EnemyDamage::damage);
}

void EnemyDamage::OnStart() {
    const auto named = [this](std::string_view part) { return object->name.find(part) != std::string::npos; };
    const int stage = LevelGenerator::currentStage;
    if (named("Rocket")) {
        damage += 20 * stage + 80;
    } else if (named("LongBulletJepPack")) {
        damage += 12 * stage;
    } else if (named("LongBullet")) {
        damage += 15 * stage;
    }
}
