#include "game/gameplay/stage/StageBuilder.h"

#include "engine/animation/ClipPlayer.h"
#include "engine/render/Camera.h"
#include "game/audio/SoundManager.h"
#include "game/gameplay/hero/HeroController.h"

namespace {

constexpr int TopBossLevel = 3;
constexpr Vec3 BossWaitingPlace{0, -50, -30};

/// The terrain types that decide on a bridge. Bosses are fought over the two open kinds.
enum TerrainKind { OpenLand, LandToWater, OpenWater, Land, Water, WaterToLand };

/// The name of the bridge from a piece of type `end` to the boss's ground; empty when none is laid.
std::string_view BridgeFor(MoveBg::stage look, int end, int bossGround) {
    const bool woods = look == MoveBg::stage::woods;
    if (!woods && look != MoveBg::stage::darkWoods) return {};
    const bool fromLand = end == OpenLand || end == Land || (woods && end == WaterToLand);
    const bool fromWater = woods && (end == LandToWater || end == OpenWater || end == Water);
    if (fromLand && bossGround == OpenWater) return "TerrainBossBridge";
    if (fromWater && bossGround == OpenLand) return "TerrainBossBridge2";
    return {};
}

} // namespace

void StageBuilder::Describe(TypeInfo<StageBuilder>& type) {
    type.Field("terenaUPocetku", &StageBuilder::terenaUPocetku);
    type.Field("warpZonePrefab", &StageBuilder::warpZonePrefab);
    type.Operation("CallBoss", &StageBuilder::CallBoss);
    type.Operation("PositionBoss", &StageBuilder::PositionBoss);
}

Handle<StageBuilder> StageBuilder::Instance() {
    return Scenes::FindCached(instance);
}

void StageBuilder::InitializeTerrain() {
    activeTerrain = object->At("TerrainPreset3")->Require<MoveBg>();
}

void StageBuilder::RepositionTerrain() {
    const auto fits = [this](const MoveBg& piece) {
        return !piece.notAvailableUntilBoss && piece.CanFollow(*activeTerrain);
    };
    for (int i = 1; i < terenaUPocetku; ++i) {
        const Handle<MoveBg> free = DrawPiece([&](const MoveBg& piece) { return piece.isAvailable && fits(piece); });
        Attach(free ? *free : *DrawPiece(fits)->object->Instantiate()->Require<MoveBg>());
    }
}

void StageBuilder::RepositionSingleTerrainForBoss() {
    Attach(*DrawPiece([this](const MoveBg& piece) {
        const int wanted = currentBossAvailableTerrainType;
        return piece.isAvailable &&
               (wanted == AnyTerrainType ? piece.CanFollow(*activeTerrain) : piece.TerrainType == wanted);
    }));
}

void StageBuilder::RepositionTerrainForBoss(MoveBg::stage look) {
    const std::string_view bridge = BridgeFor(look, activeTerrain->TerrainType, currentBossAvailableTerrainType);
    if (!bridge.empty()) SetBossBridge(bridge);
}

void StageBuilder::SetBossBridge(std::string_view name) {
    Attach(*object->At(name)->Require<MoveBg>());
    MoveBg::hasBridge = true;
}

Handle<MoveBg> StageBuilder::DrawPiece(const std::function<bool(const MoveBg&)>& fits) const {
    std::vector<Handle<MoveBg>> candidates;
    object->ForEachChild([&](const Object& child) {
        const Handle<MoveBg> piece = child.Require<MoveBg>();
        if (Stage() >= piece->minimumStage && fits(*piece)) candidates.push_back(piece);
    });
    if (candidates.empty()) return {};
    return candidates[Random::Range(0, static_cast<int>(candidates.size()))];
}

void StageBuilder::Attach(MoveBg& piece) {
    piece.object->SetPosition(activeTerrain->object->At("SnapObject")->Position());
    piece.isAvailable = false;
    activeTerrain = piece;
}

void StageBuilder::SpawnStageBoss(int& planeLevel, int& shipLevel, int& tankLevel) {
    switch (StageBoss()) {
        case BossKind::Plane: return SpawnBoss("BossPlaneHOLDER", planeLevel);
        case BossKind::Ship: return SpawnBoss("BossShipHOLDER", shipLevel);
        case BossKind::Tank: return SpawnBoss("BossTankHOLDER", tankLevel);
    }
}

void StageBuilder::SpawnBoss(std::string_view holder, int& level) {
    currentBoss = Resources::Load(fmt::format("Boss/{}{}", holder, level))->Instantiate(BossWaitingPlace);
    currentBoss->Send("GetAvailableTerrainType");
    currentBoss->SetActive(false);
    if (level < TopBossLevel) ++level;
}

void StageBuilder::SummonBoss() {
    SoundManager::Instance()->Stop_GameplayMusic();
    Scenes::At("BossTime")->Child(0)->Require<ClipPlayer>()->Play();
    HeroController::Instance()->ForceNormalTime();
    HeroController::Instance()->BeginBossArrival();
}

void StageBuilder::CallBoss() {
    currentBoss->SetActive(true);
    currentBoss->Send("AdjustSpeed");
}

void StageBuilder::SetBossPosition(int offsetY, float zPosition) {
    currentBossCameraOffsetY = offsetY;
    currentBoss->SetPosition({0, Camera::Main()->object->Position().y + static_cast<float>(offsetY), zPosition});
    currentBoss->Send("SetCameraOffsetY");
}

void StageBuilder::DestroyTerrains() {
    StartRoutine(DestroyTerrainCoroutine());
}

Routine StageBuilder::DestroyTerrainCoroutine() {
    co_await Seconds(2);
    const Handle<Object> door = HeroController::Instance()->guiCamera->object->At("LoadingHolder")->Child(0);
    door->Require<ClipPlayer>()->Play("LoadingArrivalNewDoor");
    co_await Seconds(2);
    MoveBg::hasBridge = false;
    Scenes::Load(PrepareNextStage());
}
