/*
 * Watches one piece of terrain and acts when it has gone by. Once the piece's end mark reaches the
 * bottom of the view, Pass frees the piece and raises the builder's count, which decides when the
 * boss's ground begins and when the boss comes. In boss time, each piece passed also has one more
 * laid at the end of the chain.
 */
#include "game/gameplay/stage/MoveBg.h"

#include "engine/render/Camera.h"
#include "game/gameplay/Names.h"
#include "game/gameplay/stage/StageBuilder.h"
#include "game/gameplay/stage/WorldScroller.h"

namespace {

const Registered<MoveBg> registered;

} // namespace

void MoveBg::Describe(TypeInfo<MoveBg>& type) {
    type.Field("isAvailable", &MoveBg::isAvailable);
    type.Field("minimumStage", &MoveBg::minimumStage);
    type.Field("notAvailableUntilBoss", &MoveBg::notAvailableUntilBoss);
    type.Field("TerrainType", &MoveBg::TerrainType);
    type.Field("availableTerrainTypes", &MoveBg::availableTerrainTypes);
    type.Field("stageSelected", &MoveBg::stageSelected);
    type.Static(hasBridge);
}

bool MoveBg::CanFollow(const MoveBg& previous) const {
    return std::ranges::count(previous.availableTerrainTypes, TerrainType) > 0;
}

void MoveBg::OnStart() {
    camera = Camera::Main();
    endPos = object->At("EndPos");
}

void MoveBg::OnUpdate() {
    if (!isAvailable && endPos->Position().y <= camera->ViewRect().y) Pass();
}

void MoveBg::Pass() {
    StageBuilder& generator = *StageBuilder::Instance();
    WorldScroller& scroller = *WorldScroller::Instance();
    // Set before the builder is called, so that this very piece can be drawn again. It also stops
    // OnUpdate from passing it a second time.
    isAvailable = true;
    const int passed = generator.CountPassedPiece();
    if (scroller.bossTime) generator.RepositionSingleTerrainForBoss();

    // In a chain of eight, the sixth piece passed starts boss time. The eighth summons the boss if
    // no bridge was laid; otherwise the bridge does so when it is passed itself.
    if (passed + 2 == generator.terenaUPocetku) {
        if (!scroller.bossTime) generator.RepositionTerrainForBoss(stageSelected);
        scroller.bossTime = true;
    } else if (NameContains(*object, "Bridge")) {
        generator.SummonBoss();
    } else if (passed == generator.terenaUPocetku && !hasBridge) {
        generator.SummonBoss();
        hasBridge = true;
    }
}
