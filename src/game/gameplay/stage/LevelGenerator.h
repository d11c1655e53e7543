#pragma once

#include "game/gameplay/stage/SceneBag.h"
#include "game/gameplay/stage/StageBuilder.h"

/// The builder of a stage. Its class-wide fields are the state of the run, which lasts from one stage to the next.
class LevelGenerator final : public StageBuilder {
public:
    static void Describe(TypeInfo<LevelGenerator>& type);
    static Handle<LevelGenerator> Instance() { return StageBuilder::Instance().As<LevelGenerator>(); }

    static int GetCurrentMaxStage();
    static void UpdateMaxStage(int stage);
    /// Awards the bonus for a cleared stage and saves the hero's record.
    static void UpdateScoreAndSave();
    static void InitializeLevels() { levels.Refill(); }

    int Stage() const override { return currentStage; }
    int TerrainsPassed() const override { return terrainsPassed; }
    int CountPassedPiece() override { return ++terrainsPassed; }
    void PositionBoss() override;
    void StageClear() override;

    static inline int currentStage = 1;
    static inline int terrainsPassed = 0;
    static inline int currentBossPlaneLevel = 1; ///< of the next boss of that kind, 1 to 3
    static inline int currentBossShipLevel = 1;
    static inline int currentBossTankLevel = 1;
    /// The run was entered from the map or restarted, so the stage waits for a tap on the start circle.
    static inline bool checkpoint = false;
    static inline SceneBag levels;

private:
    void OnStart() override;
    static void InitializeBackgrounds();
    void InitializeAvailableTerrains() { RepositionTerrain(); }
    void SummoningBoss();
    int PrepareNextStage() override;
};
