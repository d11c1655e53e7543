/*
 * Answers two tagged colliders: "Spawn" switches on the first few children of the parent group,
 * "EnemyKill" switches the whole group off.
 */
#include "game/gameplay/enemies/waves/GroundEnemiesActivation.h"

#include "engine/physics/Collider.h"
#include "game/gameplay/enemies/waves/WaveRules.h"
#include "game/gameplay/stage/LevelGenerator.h"

const Registered<GroundEnemiesActivation> registered;

void GroundEnemiesActivation::OnContactEnter(Collider& other) {
    if (other.object->tag == "Spawn") {
        WakeEnemies();
    } else if (other.object->tag == "EnemyKill") {
        object->Parent()->SetActive(false);
    }
}

void GroundEnemiesActivation::WakeEnemies() {
    const Object& group = *object->Parent();
    // Past the last drawing piece the old count is used again; a group that has never drawn still
    // has 0 and wakes nobody.
    if (LevelGenerator::terrainsPassed <= lastDrawingPiece) {
        const auto [least, most] = GroundCounts(LevelGenerator::terrainsPassed, group.ChildCount());
        // The draw excludes its upper end: 10 children after 2 pieces give 2 to 4, hence Range(2,
        // 5).
        randomNumber = Random::Range(least, most + 1);
    }
    for (int i = 0; i < randomNumber; ++i) group.Child(i)->SetActive(true);
}
