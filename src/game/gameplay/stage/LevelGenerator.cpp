/*
 * Sets up a stage when it opens and settles score and progress when it is cleared. The first
 * terrain piece has to be known before the chain is lengthened from it, and the boss is created at
 * the end of the setup to wait for its summons. The numbers of the run are statics, so they carry
 * over when the next scene is loaded.
 */
#include "game/gameplay/stage/LevelGenerator.h"

#include "engine/animation/ClipPlayer.h"
#include "game/audio/SoundManager.h"
#include "game/gameplay/hero/QuilloPlane.h"
#include "game/progress/MaxStage.h"

namespace {

const Registered<LevelGenerator> registered;

} // namespace

void LevelGenerator::Describe(TypeInfo<LevelGenerator>& type) {
    type.Inherit<StageBuilder>();
    type.Static(currentStage, terrainsPassed, currentBossPlaneLevel, currentBossShipLevel, currentBossTankLevel,
                checkpoint, levels);
}

void LevelGenerator::OnStart() {
    InitializeBackgrounds();
    InitializeTerrain();
    InitializeAvailableTerrains();
    SummoningBoss();
}

void LevelGenerator::SummoningBoss() {
    SpawnStageBoss(currentBossPlaneLevel, currentBossShipLevel, currentBossTankLevel);
}

void LevelGenerator::InitializeBackgrounds() {
    const bool odd = currentStage % 2 != 0;
    Scenes::At("Parralax Background 1")->SetActive(odd);
    Scenes::At("Parralax Background 2")->SetActive(!odd);
}

void LevelGenerator::PositionBoss() {
    switch (StageBoss()) {
        case BossKind::Plane: return SetBossPosition(7, -19.5f);
        case BossKind::Ship: return SetBossPosition(7, -21);
        case BossKind::Tank: return SetBossPosition(3, -30);
    }
}

void LevelGenerator::StageClear() {
    // The flag keeps a repeated call from advancing the stage twice.
    if (!stageCleared) ++currentStage;
    stageCleared = true;
    SoundManager::Instance()->Play_StageClear();

    const int max = GetCurrentMaxStage();
    Log::Info("StageClear: {} > {}", currentStage, max);
    // The stage has been raised by now: clearing stage 4 with a stored maximum of 4 compares 4
    // with 5 and stores 5.
    if (max < currentStage) {
        UpdateMaxStage(currentStage);
    } else {
        Scenes::At("CheckpointHolder")->SetActive(false);
    }
    QuilloPlane::Instance()->BankStars();
    UpdateScoreAndSave();
    Scenes::At("StageClearHolder/AnimationHolder")->Require<ClipPlayer>()->Play();
}

int LevelGenerator::GetCurrentMaxStage() {
    return MaxStage::Read();
}

void LevelGenerator::UpdateMaxStage(int stage) {
    MaxStage::Write(stage);
}

void LevelGenerator::UpdateScoreAndSave() {
    // When StageClear calls this, the stage is already the next one, so clearing stage 4 awards
    // 200 * 5 = 1000.
    QuilloPlane::Instance()->AddScore(200 * currentStage);
    QuilloPlane::state.SaveRecord();
}

int LevelGenerator::PrepareNextStage() {
    // The count is a static and would otherwise carry into the next stage, which summons its boss
    // by it.
    terrainsPassed = 0;
    return levels.Draw();
}
