/*
 * Readies the save, opens a stage and starts the flight by touch, then turns world places into
 * screen points for the finger. StartFlight needs the open stage that OpenStage leaves behind,
 * since it reads the hero and the start circle from the scene.
 */
#include "harness/Flight.h"

#include "engine/render/Camera.h"
#include "engine/services/Screen.h"
#include "game/gameplay/hero/PlaneManager.h"
#include "game/gameplay/hero/QuilloPlane.h"
#include "game/gameplay/hud/PopUpHandler.h"
#include "game/gameplay/stage/LevelGenerator.h"

namespace harness {

void SetUpgradeLevels(int level) {
    for (int id = QuilloPlane::armorId; id <= QuilloPlane::teslaId; ++id)
        Store::SetInt(fmt::format("UPGRADE_{}", id), level);
}

void OpenStage(Game& game, int stage, std::string scene) {
    PopUpHandler::ResetGameState();
    LevelGenerator::currentStage = stage;
    game.Open(std::move(scene));
    game.Run(1);
}

void StartFlight(Game& game) {
    // Lifting first makes the press a new touch, even if a finger was already down.
    game.Release();
    game.Press(StartCirclePoint());
    const auto flying = [] { return HeroController::Instance()->dontSlowTime == HeroController::SlowingAllowed; };
    if (!game.RunUntil(flying, 1)) Fail("the flight did not start");
    game.Step(2);
}

void ClearSkies() {
    Scenes::At("Rig/Spawn")->SetActive(false);
}

Vec2 StartCirclePoint() {
    return HeroController::Instance()->guiCamera->WorldToScreenPoint(Scenes::At("StartCircleHolder")->Position());
}

Vec2 FingerFor(Vec2 place) {
    const Vec2 point = Camera::Main()->WorldToScreenPoint({place.x, place.y - Steering::FingerGap, 0});
    // The last pixel is one less than the size: on a width of 1080, x stays within 0 to 1079.
    return glm::clamp(point, Vec2(0), Screen::Size() - 1.0f);
}

} // namespace harness
