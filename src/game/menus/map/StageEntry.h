// What the map and the checkpoint panel both do to start a run.
#pragma once

#include <string_view>

#include "engine/scene/Routine.h"

namespace StageEntry {

inline constexpr int EnergyCost = 10;
/// The stored local date and time of the last entry.
inline constexpr std::string_view TimeKey = "VremeQuit";
inline constexpr std::string_view PlaysKey = "NumOfPlays";

struct BossLevels {
    bool operator==(const BossLevels&) const = default;

    int plane = 1;
    int ship = 1;
    int tank = 1;
};

constexpr int Cost(int stage) {
    return 200 * (stage - 1);
}

/// The levels that the bosses would have reached in a run flown from stage 1.
BossLevels BossLevelsAt(int stage);
void ResetRun(int stage, BossLevels levels);
/// These two force the store to disk.
void CountPlay();
void RecordTime();
/// Gives the door time to close, to its sound, while the music fades.
engine::Routine WaitForDoor();
/// The same, and then loads a gameplay scene.
engine::Routine LoadBehindDoor(int buildIndex);

} // namespace StageEntry
