/*
 * Picks a stage's wave in two draws: a class from those on offer, then a number from that class's
 * range. The number is static and shared between choosers, while the class belongs to the single
 * chooser, so the path and the tint both go through TemplateNumber to keep the pair valid.
 */
#include "game/gameplay/enemies/waves/SetEnemyWave.h"

#include "engine/physics/Collider.h"

const Registered<SetEnemyWave> registered;

void SetEnemyWave::Describe(TypeInfo<SetEnemyWave>& type) {
    type.Static(randomNumber, randomNumberOld);
    type.Templates([](const SetEnemyWave& self) {
        std::vector<std::string> waves;
        for (const auto waveClass : {WaveClass::Basic, WaveClass::Intermediate, WaveClass::Advanced}) {
            for (int number = 1; number <= WaveCount(waveClass); ++number) {
                waves.push_back(self.PathOf(WavePath(waveClass, number)));
            }
        }
        return waves;
    });
}

void SetEnemyWave::OnContactEnter(Collider& other) {
    WaveChooser::OnContactEnter(other);
    if (other.object->tag == "Spawn") Log::Info("{}", other.object->name);
}

std::string SetEnemyWave::PickWave() {
    if (currentTerrainInStage <= lastDrawingPiece) {
        const std::vector<WaveRange> ranges = WaveRanges(currentStage, currentTerrainInStage);
        // The class is drawn first, so a long range makes its class no likelier than a short one.
        const WaveRange& range = ranges[Random::Range(0, static_cast<int>(ranges.size()))];
        randomLevelOfEnemy = range.waveClass;
        randomNumber = Random::RangeExcept(range.first, range.last + 1, randomNumberOld);
        randomNumberOld = randomNumber;
    }
    // Without a new draw, the number may be another chooser's: a shared 22 with an Advanced class
    // here becomes 10.
    return WavePath(randomLevelOfEnemy, TemplateNumber());
}
