#include "game/tutorial/foes/Tut_SetEnemyWave.h"

namespace {

const Registered<Tut_SetEnemyWave> registered;

// The tutorial's waves are numbered through all three classes.
constexpr int LastBasic = 16, LastIntermediate = 28, LastAdvanced = 35;
constexpr int FirstTintedIntermediate = 22;

} // namespace

void Tut_SetEnemyWave::OnContactEnter(Collider& other) {
    if (currentIndex < std::ssize(row)) WaveChooser::OnContactEnter(other);
}

std::string Tut_SetEnemyWave::PickWave() {
    randomNumber = row.at(currentIndex++);
    if (randomNumber <= LastBasic) return fmt::format("Basic/EnemyWave{}", randomNumber);
    return fmt::format("{}/EnemyWave{}", randomNumber > LastIntermediate ? "Advanced" : "Intermediate", randomNumber);
}

bool Tut_SetEnemyWave::TakesTint() const {
    return randomNumber <= LastBasic || (randomNumber >= FirstTintedIntermediate && randomNumber <= LastAdvanced);
}
