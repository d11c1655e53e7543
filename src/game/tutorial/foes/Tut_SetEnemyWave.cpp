/*
 * Sends the tutorial's enemy waves in the order of a fixed row of numbers and turns each number
 * into a template path. The index is static, so choosers share one position, and contacts do
 * nothing once it reaches the row's end.
 */
#include "game/tutorial/foes/Tut_SetEnemyWave.h"

namespace {

const Registered<Tut_SetEnemyWave> registered;

// The tutorial's waves are numbered through all three classes.
constexpr int LastBasic = 16, LastIntermediate = 28, LastAdvanced = 35;
constexpr int FirstTintedIntermediate = 22;

} // namespace

void Tut_SetEnemyWave::Describe(TypeInfo<Tut_SetEnemyWave>& type) {
    type.Static(currentIndex);
    type.Templates([](const Tut_SetEnemyWave& self) {
        std::vector<std::string> waves;
        waves.reserve(row.size());
        for (const int number : row) waves.push_back(self.PathOf(WaveOf(number)));
        return waves;
    });
}

void Tut_SetEnemyWave::OnContactEnter(Collider& other) {
    if (currentIndex < std::ssize(row)) WaveChooser::OnContactEnter(other);
}

std::string Tut_SetEnemyWave::PickWave() {
    // The guard in OnContactEnter keeps the index inside the row; at() throws beyond it.
    randomNumber = row.at(currentIndex++);
    return WaveOf(randomNumber);
}

std::string Tut_SetEnemyWave::WaveOf(int number) {
    // Wave 16 gives "Basic/EnemyWave16", 17 gives "Intermediate/EnemyWave17" and 29 gives
    // "Advanced/EnemyWave29".
    if (number <= LastBasic) return fmt::format("Basic/EnemyWave{}", number);
    return fmt::format("{}/EnemyWave{}", number > LastIntermediate ? "Advanced" : "Intermediate", number);
}

bool Tut_SetEnemyWave::TakesTint() const {
    // Waves 17 to 21 get no tint, nor would any above 35.
    return randomNumber <= LastBasic || (randomNumber >= FirstTintedIntermediate && randomNumber <= LastAdvanced);
}
