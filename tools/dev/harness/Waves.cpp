/*
 * Lists the waves of all three classes by name and template path, and places one in the running
 * scene by such a path.
 */
#include "harness/Waves.h"

#include "game/gameplay/enemies/waves/WaveRules.h"

namespace harness {

std::vector<Wave> AllWaves() {
    constexpr std::array<std::pair<WaveClass, const char*>, 3> classes{
        {{WaveClass::Basic, "basic"}, {WaveClass::Intermediate, "intermediate"}, {WaveClass::Advanced, "advanced"}}};
    std::vector<Wave> waves;
    for (const auto& [waveClass, name] : classes) {
        for (int number = 1; number <= WaveCount(waveClass); ++number) {
            // Numbers start at 1 and are padded to two digits, so names sort in order up to 99.
            waves.push_back({fmt::format("{}-{:02}", name, number), "EnemyWaves/" + WavePath(waveClass, number)});
        }
    }
    return waves;
}

Handle<Object> SendWave(std::string_view path) {
    // Needs a scene with "Rig/Spawn" open, and uses the place where that object is at this moment.
    return Resources::Load(path)->Instantiate(Scenes::At("Rig/Spawn")->Position());
}

} // namespace harness
