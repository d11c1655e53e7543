#pragma once

#include "game/core/Prelude.h"

/// What an enemy projectile does to the hero. Rockets and long bullets, known by their names, grow with the stage.
class EnemyDamage final : public Behaviour {
public:
    static void Describe(TypeInfo<EnemyDamage>& type);

    int damage = 0;

private:
    void OnStart() override;
};
