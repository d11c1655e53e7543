// Getting to a boss and through its waves, for tests and tools.
#pragma once

#include <string>
#include <vector>

#include "game/bosses/BossBody.h"
#include "game/bosses/parts/BossPart.h"
#include "harness/Game.h"

namespace harness {

/// Opens a stage whose boss is of `level`, and rushes over it to the start of the intro. The hero cannot be hurt.
Handle<BossBody> ReachBossIntro(Game& game, int stage, int level, std::string scene = "Woods");
/// The same, and on until the first wave is armed. The hero then holds his fire.
Handle<BossBody> MeetBoss(Game& game, int stage, int level, std::string scene = "Woods");

/// The parts that can be hit now.
std::vector<Handle<BossPart>> ArmedParts(const BossBody& boss);
/// Destroys the parts of the current wave and, unless it was the last, waits for the next.
void ShootDownWave(Game& game, const BossBody& boss);
/// Shoots down the first two waves.
void ReachMainGun(Game& game, const BossBody& boss);
/// Gives a boss that has arrived the unique weapon whose name ends so ("2_Rockets").
void ArmBossWith(const BossBody& boss, std::string_view weapon);

} // namespace harness
