#pragma once

#include "game/core/Prelude.h"

/// The root of a wave. It keeps its place in the view, sends its members on their way one after another, and removes
/// what is left when the flight is over. No member's flight may be longer than the first one's.
class EnemySpawn : public Behaviour {
public:
    static void Describe(TypeInfo<EnemySpawn>& type);

    float timeBetweenSpawn = 0.35f; ///< seconds

private:
    void OnStart() override { StartRoutine(SendMembers()); }
    void OnUpdate() override;
    Routine SendMembers();
};
