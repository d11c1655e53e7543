#pragma once

#include <functional>
#include <string_view>
#include <vector>

#include "game/gameplay/stage/MoveBg.h"

/// What the builders of a stage and of the tutorial share: the chain of terrain pieces, which are this object's
/// children, the boss's way in, and the way out to the next scene. Each kind keeps a run's state of its own.
class StageBuilder : public Behaviour {
public:
    static void Describe(TypeInfo<StageBuilder>& type);
    static Handle<StageBuilder> Instance();

    virtual int Stage() const = 0;
    virtual int TerrainsPassed() const = 0;
    /// Counts one more piece passed, and returns how many have passed.
    virtual int CountPassedPiece() = 0;

    /// Lengthens the chain by all the pieces of a stage but its first.
    void RepositionTerrain();
    /// Lengthens the chain by one piece of the boss's ground.
    void RepositionSingleTerrainForBoss();
    /// Lays a bridge from the end of the chain to the boss's ground, if this look has one that fits.
    void RepositionTerrainForBoss(MoveBg::stage look);

    /// Starts the intro, which in turn calls the boss.
    virtual void SummonBoss();
    void CallBoss();
    virtual void PositionBoss() = 0;
    void SetBossPosition(int offsetY, float zPosition);

    virtual void StageClear() = 0;
    /// Closes the doors and loads the next stage.
    void DestroyTerrains();
    Routine DestroyTerrainCoroutine();

    static constexpr int AnyTerrainType = -1;

    int terenaUPocetku = 8; ///< the pieces in a stage's chain
    Handle<Object> currentBoss;
    int currentBossAvailableTerrainType = AnyTerrainType;
    int currentBossCameraOffsetY = 0;
    Handle<Object> warpZonePrefab;
    bool stageCleared = false;

protected:
    enum class BossKind { Tank, Plane, Ship };

    BossKind StageBoss() const { return static_cast<BossKind>(Stage() % 3); }

    /// Starts the chain at the piece that the scene opens on.
    void InitializeTerrain();
    /// Creates this stage's boss, inactive, at the level of its kind, and raises that level for the next time.
    void SpawnStageBoss(int& planeLevel, int& shipLevel, int& tankLevel);
    /// Readies the run's state for the next stage and returns the build index of its scene.
    virtual int PrepareNextStage() = 0;

    Handle<MoveBg> activeTerrain; ///< the end of the chain

private:
    using PieceTest = std::function<bool(const MoveBg&)>;

    /// Lists the pieces that this stage may use and that pass a test.
    void PopulateAvailableTerrainIndexes(const PieceTest& fits);
    /// Attaches one of the listed pieces.
    void HandleAvailableTerrains();
    /// Attaches a copy of a piece that fits, as all of them are in the chain already.
    void HandleNoAvailableTerrains(const PieceTest& fits);
    /// A random one of the listed pieces; empty when there is none.
    Handle<Object> DrawPiece() const;
    void Attach(MoveBg& piece);

    // The bridge, if any, from a piece of type `end` to the boss's ground.
    void HandleWoodsStage(int end);
    void HandleDarkWoodsStage(int end);
    void SetBossBridge(std::string_view name);
    void SpawnBoss(std::string_view holder, int& level);

    static inline Handle<StageBuilder> instance;

    std::vector<int> availableTerrainIndexes; ///< the children that may be attached next
};
