#pragma once

#include "game/gameplay/stage/SceneBag.h"
#include "game/gameplay/stage/StageBuilder.h"

/// The builder of the tutorial, whose terrain and boss are laid out in the scene. Should that boss be beaten, it clears
/// the stage and starts a run.
class Tut_LevelGenerator final : public StageBuilder {
public:
    static void Describe(TypeInfo<Tut_LevelGenerator>& type);
    static Handle<Tut_LevelGenerator> Instance() { return StageBuilder::Instance().As<Tut_LevelGenerator>(); }

    static bool GoesOnFromClearedStage() { return currentStage > 1 && !checkpoint; }

    int Stage() const override { return currentStage; }
    int TerrainsPassed() const override { return terrainsPassed; }
    int CountPassedPiece() override { return ++terrainsPassed; }
    void SummonBoss() override;
    void PositionBoss() override;
    void StageClear() override;

    static inline int currentStage = 1;
    static inline int terrainsPassed = 0;
    static inline int currentBossPlaneLevel = 1, currentBossShipLevel = 1, currentBossTankLevel = 1;
    static inline bool checkpoint = false;
    static inline SceneBag levels;

private:
    void OnStart() override { InitializeTerrain(); }
    int PrepareNextStage() override;

    void SummoningBoss() { SpawnStageBoss(currentBossPlaneLevel, currentBossShipLevel, currentBossTankLevel); }
    static void HideBossText();
    /// Changes to the next look without leaving the scene, from the templates below "Terrain/".
    Routine LoadNewTerrains();
    static void PartWarpZone();
};

/// Has no fields and does nothing. The tutorial's terrain pieces carry it beside the MoveBg that does their work.
class Tut_MoveBg final : public Component {};
