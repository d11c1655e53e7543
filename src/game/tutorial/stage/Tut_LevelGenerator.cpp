/*
 * Carries the tutorial on past the terrain laid out in its scene: it rewards a cleared stage,
 * prepares the next, places the boss and brings in terrain of a new look. LoadNewTerrains is a
 * routine that creates the pieces over time and only then resets the counters and spawns the boss.
 * Stage, checkpoint and boss levels are static and so outlive the scene; the hero and the time
 * control consult the first two to tell whether a run goes on.
 */
#include "game/tutorial/stage/Tut_LevelGenerator.h"

#include "engine/animation/ClipPlayer.h"
#include "engine/render/Renderer.h"
#include "engine/ui/Text.h"
#include "game/audio/SoundManager.h"
#include "game/gameplay/hud/PopUpHandler.h"
#include "game/progress/MaxStage.h"
#include "game/tutorial/hero/Tut_QuilloPlane.h"
#include "game/tutorial/stage/Tut_GameManager.h"
#include "game/tutorial/stage/Tut_Interface.h"

namespace {

const Registered<Tut_LevelGenerator, Tut_GameManager, Tut_Interface, Tut_MoveBg> registered;

constexpr int LastCheckpoint = 15;
constexpr int PiecesPerLook = 16;

// Runs in a circle of Woods, Ice, Wasteland and Woods again; any other name, such as "Tutorial",
// also leads to Woods. The results are literals, so the view stays valid across the waits in
// LoadNewTerrains.
std::string_view LookAfter(std::string_view look) {
    if (look == "Woods") return "Ice";
    return look == "Ice" ? "Wasteland" : "Woods";
}

constexpr std::array Bridges{"TerrainBossBridge", "TerrainBossBridge2"};

std::string PiecePath(std::string_view look, std::string_view piece) {
    return fmt::format("Terrain/{}/{}", look, piece);
}

std::string PresetName(int number) {
    return fmt::format("TerrainPreset{}", number);
}

} // namespace

void Tut_LevelGenerator::Describe(TypeInfo<Tut_LevelGenerator>& type) {
    type.Inherit<StageBuilder>();
    type.Templates([](const Tut_LevelGenerator&) {
        const std::string_view look = LookAfter("Tutorial"); // the one scene that lays a look anew
        std::vector<std::string> pieces;
        for (int i = 1; i <= PiecesPerLook; ++i) pieces.push_back(PiecePath(look, PresetName(i)));
        for (const std::string_view bridge : Bridges) pieces.push_back(PiecePath(look, bridge));
        return pieces;
    });
    type.Operation("SummoningBoss", &Tut_LevelGenerator::SummoningBoss);
    type.Operation("HideBossText", &Tut_LevelGenerator::HideBossText);
    type.Operation("LoadNewTerrains", &Tut_LevelGenerator::LoadNewTerrains);
    type.Static(currentStage, terrainsPassed, currentBossPlaneLevel, currentBossShipLevel, currentBossTankLevel,
                checkpoint, levels);
}

void Tut_LevelGenerator::StageClear() {
    stageCleared = true;
    SoundManager::Instance()->Play_StageClear();
    // Read before the write below, so the holder shows on stages 3, 6, 9, 12 and 15 as long as no
    // later one has been reached: with a maximum of 6, stage 6 shows it and stage 3 does not.
    const int max = MaxStage::Read();
    Scenes::At("CheckpointHolder")
        ->SetActive(currentStage % 3 == 0 && currentStage <= LastCheckpoint && currentStage >= max);
    if (max < currentStage) MaxStage::Write(currentStage);
    // Comes before SaveRecord, so that the record is written with the reward counted; stage 3
    // passes 600.
    Tut_QuilloPlane::Instance()->AddScore(200 * currentStage);
    Tut_QuilloPlane::state.SaveRecord();
    Scenes::At("StageText")->Require<Text>()->text = fmt::format("STAGE {}", currentStage);
    Scenes::At("StageClearHolder/AnimationHolder")->Require<ClipPlayer>()->Play();
}

int Tut_LevelGenerator::PrepareNextStage() {
    ++currentStage;
    terrainsPassed = 0;
    PopUpHandler::ResetGameState();
    return levels.Draw();
}

void Tut_LevelGenerator::SummonBoss() {
    Log::Info("Summoning the boss at time scale {}", Time::Scale());
    StageBuilder::SummonBoss();
    Log::Info("The boss's intro has begun");
}

void Tut_LevelGenerator::PositionBoss() {
    switch (StageBoss()) {
        case BossKind::Plane: return SetBossPosition(7, -22);
        case BossKind::Ship: return SetBossPosition(7, -21);
        case BossKind::Tank: return SetBossPosition(7, -30);
    }
}

void Tut_LevelGenerator::HideBossText() {
    Scenes::At("BossTime")->Require<Renderer>()->enabled = false;
}

Routine Tut_LevelGenerator::LoadNewTerrains() {
    const std::string_view look = LookAfter(Scenes::ActiveName());
    int created = 0;
    const auto create = [&](std::string_view piece) { // in a row beside the view, until they are laid
        const Handle<Object> made = Resources::Load(PiecePath(look, piece))->Instantiate(object);
        // The first piece lands at x = -100, the second at -135 and the eighteenth, which is the
        // last bridge, at -695.
        made->SetLocalPosition({-100 - 35 * created++, 0, 0});
        return Seconds(0.01f);
    };
    ++currentStage;
    for (int i = 1; i <= PiecesPerLook; ++i) co_await create(PresetName(i));
    co_await Seconds(3);

    // The starting piece is picked before the bridges below are made, so it is never one of those.
    activeTerrain = object->Child(Random::Range(0, object->ChildCount()))->Require<MoveBg>();
    activeTerrain->object->SetPosition({0, -22.2f, 0});
    for (const std::string_view bridge : Bridges) co_await create(bridge);
    RepositionTerrain();
    PartWarpZone();
    Tut_GameManager::Instance()->speed = 30;
    terrainsPassed = 0;
    MoveBg::hasBridge = false;
    // Comes last, once the terrain is laid and the piece counter is back at 0.
    SummoningBoss();
}

void Tut_LevelGenerator::PartWarpZone() {
    for (const Handle<Object>& root : Scenes::ActiveRoots()) {
        root->Walk([](Object& each) {
            if (each.tag != "WarpZone") return;
            each.Child(0)->Require<ClipPlayer>()->Play("CloudsGoAway_Animation");
            // The delay of 2 leaves the clip started above time to be seen.
            each.Destroy(2);
        });
    }
}
