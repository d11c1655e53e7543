/*
 * Lays the terrain chain, brings on the boss and leads out to the next scene. The chain grows from
 * activeTerrain, which InitializeTerrain must set first: fitting children are listed by index, one
 * is drawn, and Attach snaps it to the end and makes it the new end. The boss is created asleep by
 * SpawnStageBoss, announced by SummonBoss and woken by CallBoss, so it has to be spawned before
 * either of the last two matters. DestroyTerrains waits, closes the door and loads the scene that
 * the subclass picks.
 */
#include "game/gameplay/stage/StageBuilder.h"

#include "engine/animation/ClipPlayer.h"
#include "engine/render/Camera.h"
#include "game/audio/SoundManager.h"
#include "game/gameplay/hero/HeroController.h"
#include "game/gameplay/hud/StagePopUps.h"
#include "game/gameplay/hud/TimeControl.h"

namespace {

// The highest level of each kind of boss, at which later ones of that kind stay.
constexpr int TopBossLevel = 3;
constexpr std::array BossHolders{"BossPlaneHOLDER", "BossShipHOLDER", "BossTankHOLDER"};
constexpr Vec3 BossWaitingPlace{0, -50, -30};
constexpr float BossWakeDelay = 0.02f; // scaled seconds from a boss summoned in slow motion to normal time

std::string BossPath(std::string_view holder, int level) {
    return fmt::format("Boss/{}{}", holder, level);
}

/// The terrain types that decide on a bridge. Bosses are fought over the two open kinds.
enum TerrainKind { OpenLand, LandToWater, OpenWater, Land, Water, WaterToLand };

} // namespace

void StageBuilder::Describe(TypeInfo<StageBuilder>& type) {
    type.Field("terenaUPocetku", &StageBuilder::terenaUPocetku);
    type.Field("warpZonePrefab", &StageBuilder::warpZonePrefab);
    type.Operation("RepositionTerrain", &StageBuilder::RepositionTerrain);
    type.Operation("RepositionSingleTerrainForBoss", &StageBuilder::RepositionSingleTerrainForBoss);
    type.Operation("RepositionTerrainForBoss", &StageBuilder::RepositionTerrainForBoss);
    type.Operation("SummonBoss", &StageBuilder::SummonBoss);
    type.Operation("CallBoss", &StageBuilder::CallBoss);
    type.Operation("PositionBoss", &StageBuilder::PositionBoss);
    // Lists the nine paths that SpawnBoss can ask for, three holders at three levels each,
    // beginning with Boss/BossPlaneHOLDER1.
    type.Templates([](const StageBuilder&) {
        std::vector<std::string> bosses;
        for (const std::string_view holder : BossHolders) {
            for (int level = 1; level <= TopBossLevel; ++level) bosses.push_back(BossPath(holder, level));
        }
        return bosses;
    });
}

Handle<StageBuilder> StageBuilder::Instance() {
    return Scenes::FindCached(instance);
}

void StageBuilder::InitializeTerrain() {
    activeTerrain = object->At("TerrainPreset3")->Require<MoveBg>();
}

void StageBuilder::RepositionTerrain() {
    // Reads activeTerrain when it is called, not when it is made, so it judges each piece against
    // the chain's end of that moment.
    const auto fits = [this](const MoveBg& piece) {
        return !piece.notAvailableUntilBoss && piece.CanFollow(*activeTerrain);
    };
    for (int i = 1; i < terenaUPocetku; ++i) {
        // Listed anew on each turn, because attaching a piece uses it up and changes which types
        // may follow. A chain of eight takes seven turns, as its first piece is already in place.
        PopulateAvailableTerrainIndexes([&](const MoveBg& piece) { return piece.isAvailable && fits(piece); });
        availableTerrainIndexes.empty() ? HandleNoAvailableTerrains(fits) : HandleAvailableTerrains();
    }
}

void StageBuilder::RepositionSingleTerrainForBoss() {
    PopulateAvailableTerrainIndexes([this](const MoveBg& piece) {
        // Once a type is wanted, only that type counts and the rule of what may follow what is not
        // asked. Without one, the chain goes on by the usual rule.
        const int wanted = currentBossAvailableTerrainType;
        return piece.isAvailable &&
               (wanted == AnyTerrainType ? piece.CanFollow(*activeTerrain) : piece.TerrainType == wanted);
    });
    HandleAvailableTerrains();
}

// Looks other than these two get no bridge.
void StageBuilder::RepositionTerrainForBoss(MoveBg::stage look) {
    if (look == MoveBg::stage::woods) HandleWoodsStage(activeTerrain->TerrainType);
    if (look == MoveBg::stage::darkWoods) HandleDarkWoodsStage(activeTerrain->TerrainType);
}

void StageBuilder::HandleWoodsStage(int end) {
    // A bridge is needed only where the chain's end and the boss's ground differ. An end of
    // WaterToLand with OpenWater wanted gets the first bridge; with OpenLand wanted it gets none,
    // since the land simply goes on.
    if (end == OpenLand || end == Land || end == WaterToLand) {
        if (currentBossAvailableTerrainType == OpenWater) SetBossBridge("TerrainBossBridge");
    } else if (end == LandToWater || end == OpenWater || end == Water) {
        if (currentBossAvailableTerrainType == OpenLand) SetBossBridge("TerrainBossBridge2");
    }
}

void StageBuilder::HandleDarkWoodsStage(int end) {
    // Only ends on land are passed on, so the one bridge this look can get is the one to open
    // water.
    if (end == OpenLand || end == Land) HandleWoodsStage(end);
}

void StageBuilder::SetBossBridge(std::string_view name) {
    Attach(*object->At(name)->Require<MoveBg>());
    // Makes MoveBg hold the boss back until the bridge itself has been passed, instead of
    // summoning it at the full count.
    MoveBg::hasBridge = true;
}

void StageBuilder::PopulateAvailableTerrainIndexes(const PieceTest& fits) {
    availableTerrainIndexes.clear();
    for (int index = 0; index < object->ChildCount(); ++index) {
        const MoveBg& piece = *object->Child(index)->Require<MoveBg>();
        if (Stage() >= piece.minimumStage && fits(piece)) availableTerrainIndexes.push_back(index);
    }
}

void StageBuilder::HandleAvailableTerrains() {
    Attach(*DrawPiece()->Require<MoveBg>());
}

void StageBuilder::HandleNoAvailableTerrains(const PieceTest& fits) {
    // This test leaves out availability, so pieces already lying in the chain are listed too.
    // Attaching a copy leaves the original where it lies.
    PopulateAvailableTerrainIndexes(fits);
    Attach(*DrawPiece()->Instantiate()->Require<MoveBg>());
}

Handle<Object> StageBuilder::DrawPiece() const {
    if (availableTerrainIndexes.empty()) return {};
    return object->Child(availableTerrainIndexes[Random::Range(0, static_cast<int>(availableTerrainIndexes.size()))]);
}

void StageBuilder::Attach(MoveBg& piece) {
    // The snap point belongs to the old end of the chain, so it has to be read before
    // activeTerrain is replaced.
    piece.object->SetPosition(activeTerrain->object->At("SnapObject")->Position());
    piece.isAvailable = false;
    activeTerrain = piece;
}

void StageBuilder::SpawnStageBoss(int& planeLevel, int& shipLevel, int& tankLevel) {
    // The kinds take turns by the remainder of the stage by three: stage 1 brings a plane, 2 a
    // ship, 3 a tank, and 4 a plane again.
    switch (StageBoss()) {
        case BossKind::Plane: return SpawnBoss(BossHolders[0], planeLevel);
        case BossKind::Ship: return SpawnBoss(BossHolders[1], shipLevel);
        case BossKind::Tank: return SpawnBoss(BossHolders[2], tankLevel);
    }
}

void StageBuilder::SpawnBoss(std::string_view holder, int& level) {
    currentBoss = Resources::Load(BossPath(holder, level))->Instantiate(BossWaitingPlace);
    currentBoss->Send("GetAvailableTerrainType");
    currentBoss->SetActive(false);
    // The level is raised after it was used for the path, and through the reference, so the
    // caller's own counter changes. A boss of level 1 leaves 2 for the next of its kind, while 3
    // stays 3.
    if (level < TopBossLevel) ++level;
}

void StageBuilder::SummonBoss() {
    SoundManager::Instance()->Stop_GameplayMusic();
    Scenes::At("BossTime")->Child(0)->Require<ClipPlayer>()->Play();
    const Handle<HeroController> controller = HeroController::Instance();
    if (Time::Scale() < 1) {
        // As if the finger were on the playfield: slow motion ends a moment later, wherever it is.
        controller->PressedAndHold() = true;
        TimeControl::Instance()->normalTime = true;
        StagePopUps::Instance()->ResumeGame();
        StartRoutine(controller->NormalTime(BossWakeDelay));
    }
    controller->BeginBossArrival();
}

void StageBuilder::CallBoss() {
    currentBoss->SetActive(true);
    currentBoss->Send("AdjustSpeed");
}

void StageBuilder::SetBossPosition(int offsetY, float zPosition) {
    currentBossCameraOffsetY = offsetY;
    // The offset counts from the camera's height at this moment: with the camera at 100, an offset
    // of 7 puts the boss at 107.
    currentBoss->SetPosition({0, Camera::Main()->object->Position().y + static_cast<float>(offsetY), zPosition});
    currentBoss->Send("SetCameraOffsetY");
}

void StageBuilder::DestroyTerrains() {
    StartRoutine(DestroyTerrainCoroutine());
}

Routine StageBuilder::DestroyTerrainCoroutine() {
    co_await Seconds(2);
    StagePopUps::CloseDoor();
    co_await Seconds(2);
    // The flag is a static and would outlast the scene. Left set, it would keep a stage without a
    // bridge from summoning its boss.
    MoveBg::hasBridge = false;
    // PrepareNextStage also resets the run's count and takes the scene out of the bag, so it must
    // be called once for each load.
    Scenes::Load(PrepareNextStage());
}
