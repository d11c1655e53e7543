// Getting a game into the air, and steering it, for tests and tools.
#pragma once

#include <array>
#include <string>

#include "harness/Game.h"

namespace harness {

/// The gameplay scenes, by build index from 1.
inline constexpr std::array StageScenes{"Woods", "Sea", "Ice", "Wasteland", "Jungle", "DarkWoods", "Lava"};

/// Prepares the save with the hero's twelve upgrades at one level.
void SetUpgradeLevels(int level);
/// Opens a gameplay scene as the map does, and waits for the door to open on the start circle.
void OpenStage(Game& game, int stage = 1, std::string scene = "Woods");
/// Puts the finger on the start circle and holds it there, until lifting it would slow time.
void StartFlight(Game& game);
/// Keeps every wave and ground group of the open stage asleep.
void ClearSkies();

/// Where the start circle is on the screen.
Vec2 StartCirclePoint();
/// Where on the screen the finger holds the plane at a place in the world, when the plane follows it.
Vec2 FingerFor(Vec2 place);

} // namespace harness
