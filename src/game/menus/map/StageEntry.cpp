/*
 * Holds the steps that starting a run needs: setting the run's state, counting the play, and
 * loading a scene behind the closing door. The state lives in LevelGenerator's static fields, so
 * it must be set before the gameplay scene reads it.
 */
#include "game/menus/map/StageEntry.h"

#include "engine/services/DateTime.h"
#include "game/audio/SoundManager.h"
#include "game/gameplay/hud/PopUpHandler.h"
#include "game/gameplay/stage/LevelGenerator.h"
#include "game/progress/Amounts.h"

namespace StageEntry {

BossLevels BossLevelsAt(int stage) {
    // The three take turns, and each grows a level with a defeat.
    const auto level = [stage](int firstStage) { return std::min(1 + (stage - firstStage + 2) / 3, 3); };
    // At stage 5 the plane is at 1 + 6 / 3 = 3, the ship at 1 + 5 / 3 = 2 and the tank at 1 + 4 /
    // 3 = 2. The 2 keeps the division from going negative at stage 1, and no level passes 3.
    return {level(1), level(2), level(3)};
}

void ResetRun(int stage, BossLevels levels) {
    PopUpHandler::ResetGameState();
    LevelGenerator::currentStage = stage;
    LevelGenerator::currentBossPlaneLevel = levels.plane;
    LevelGenerator::currentBossShipLevel = levels.ship;
    LevelGenerator::currentBossTankLevel = levels.tank;
}

void CountPlay() {
    Store::SetInt(PlaysKey, AddAmounts(StoredAmount(PlaysKey), 1));
    Store::Save();
}

void RecordTime() {
    Store::SetString(TimeKey, DateTime::Now().ToString());
    Store::Save();
}

Routine WaitForDoor() {
    SoundManager::Instance()->Play_DoorClosing();
    SoundManager::Instance()->Stop_MenuMusic();
    co_await Seconds(2);
}

Routine LoadBehindDoor(int buildIndex) {
    // Saved before the wait, so the time is on disk even if the game ends while the door closes.
    RecordTime();
    co_await WaitForDoor();
    Scenes::Load(buildIndex);
}

} // namespace StageEntry
