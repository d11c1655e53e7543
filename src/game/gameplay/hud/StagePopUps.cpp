/*
 * Switches a stage between its panels and takes the player out of it. Each screen method has the
 * canvas show one panel and records the matching Popup value, while SetPaused keeps the hero's
 * controller and the pause controls in step with the paused flag. Every way out ends in
 * CloseDoorAndLoad, which sets leaving, closes the door, waits and loads; the public exits check
 * that flag first, so a second request does nothing. Subclasses supply the state behind PopupType
 * and GameStarted, the price and the reset.
 */
#include "game/gameplay/hud/StagePopUps.h"

#include "engine/animation/ClipPlayer.h"
#include "engine/physics/Collider.h"
#include "engine/render/Camera.h"
#include "engine/ui/Text.h"
#include "game/audio/SoundManager.h"
#include "game/gameplay/hero/Hero.h"
#include "game/gameplay/hero/HeroController.h"
#include "game/gameplay/hud/TimeControl.h"
#include "game/gameplay/stage/StageBuilder.h"

void StagePopUps::Describe(TypeInfo<StagePopUps>& type) {
    type.Field("resume", &StagePopUps::resume);
    type.Field("slowTimeMenu", &StagePopUps::slowTimeMenu);
    type.Field("pauseMenu", &StagePopUps::pauseMenu);
    type.Field("keepPlayingMenu", &StagePopUps::keepPlayingMenu);
    type.Field("gameOverMenu", &StagePopUps::gameOverMenu);
    type.Operation("ShowPauseScreen", &StagePopUps::ShowPauseScreen);
    type.Operation("ResumeGameFromPause", &StagePopUps::ResumeGameFromPause);
    type.Operation("ResumeGame", &StagePopUps::ResumeGame);
    // A pointer to a virtual method calls the object's own override, so subclasses need not
    // register these screens again.
    type.Operation("ShowKeepPlayingScreen", &StagePopUps::ShowKeepPlayingScreen);
    type.Operation("ShowGameOverScreen", &StagePopUps::ShowGameOverScreen);
    type.Operation("LoadMainScene", &StagePopUps::LoadMainScene);
    type.Operation("RestartGame", &StagePopUps::RestartGame);
}

Handle<StagePopUps> StagePopUps::Instance() {
    return Scenes::FindCached(instance);
}

void StagePopUps::OnCreate() {
    menuMngr = Scenes::At("Canvas");
    // PopUpHandler keeps this value in a static, which outlives the scene, so a new stage must not
    // start with the last one's state.
    PopupType() = Popup::Confirmation;
}

// The run is reset as the scene goes, since it can still score and pass terrain while the door closes.
void StagePopUps::OnDestroy() {
    // Only Restart sets the flag; the other ways out leave the run's state alone here.
    if (isRestart) ResetRun();
}

void StagePopUps::ShowPanel(Handle<Object> panel) const {
    menuMngr->Send("ShowMenu", panel);
}

void StagePopUps::ShowMenu() {
    ShowPanel(resume);
    PopupType() = Popup::Playing;
}

void StagePopUps::ShowPauseScreen() {
    // Pausing again, or while leaving, after the stage is cleared or once the hero is dead, would
    // cover another screen and stop time under it.
    if (paused || leaving || StageBuilder::Instance()->stageCleared || Hero::Instance()->IsDead()) return;
    SetPaused(true);
    ShowPanel(pauseMenu);
    PopupType() = Popup::Pause;
    Time::SetScale(0);
}

void StagePopUps::ResumeGameFromPause() {
    if (!paused || leaving) return;
    ResumeFromPause();
    PopupType() = Popup::SlowMotion;
    Time::SetScale(HeroController::SlowTimeScale);
    OnResumedFromPause();
}

void StagePopUps::ResumeFromPause() {
    SetPaused(false);
    ShowPanel(slowTimeMenu);
}

void StagePopUps::ResumeGame() {
    SetPaused(false);
    StartRoutine(Resume());
}

void StagePopUps::SetPaused(bool value) {
    // Setting the same value again does nothing, so the menu animation is not replayed.
    if (std::exchange(paused, value) == value) return;
    HeroController::Instance()->menuIsActive = value;
    TimeControl::Instance()->ShowControls(value);
}

Routine StagePopUps::Resume() {
    HeroController::Instance()->menuIsActive = false;
    // Marked before the wait, so a second call during that half second returns here and
    // OnFlightBegun runs once per run.
    if (std::exchange(GameStarted(), true)) co_return;
    ShowPanel(resume);
    co_await Seconds(0.5f);
    if (!paused) PopupType() = Popup::Playing; // a pause in the frame that ends the wait keeps its own state
    OnFlightBegun();
}

int StagePopUps::KeepPlayingPrice(int stagePrice, int stage, int terrainsPassed) {
    // With a stage price of 10, stage 2 and 3 terrains passed: 2 * 9 + 5 * 3 + 10 * 4 = 73.
    return 2 * terrainsPassed * terrainsPassed + 5 * terrainsPassed + stagePrice * stage * stage;
}

void StagePopUps::ShowKeepPlayingScreen() {
    ShowPanel(keepPlayingMenu);
    PopupType() = Popup::KeepPlaying;
    Scenes::At("StarsNumberTextKeepPlaying")->Require<Text>()->text = std::to_string(CalculateStarsForKeepPlaying());
}

void StagePopUps::ShowGameOverScreen() {
    ShowPanel(gameOverMenu);
    PopupType() = Popup::GameOver;
    Scenes::At("GameOverScoreText")->Require<Text>()->text = std::to_string(Hero::Instance()->State().score);
}

void StagePopUps::LoadMainScene() {
    if (!leaving) StartRoutine(LoadMain());
}

Routine StagePopUps::LoadMain() {
    co_await CloseDoorAndLoad("Bootstrap");
    PopupType() = Popup::Confirmation;
}

void StagePopUps::RestartGame() {
    if (!leaving) StartRoutine(Restart());
}

Routine StagePopUps::Restart() {
    // This is a plain function that returns the other routine, so the flag is set before the door
    // starts to close.
    isRestart = true;
    return CloseDoorAndLoad("Woods");
}

void StagePopUps::Leave(std::string scene) {
    if (!leaving) StartRoutine(CloseDoorAndLoad(std::move(scene)));
}

void StagePopUps::CloseDoor() {
    const Handle<Object> door = HeroController::Instance()->guiCamera->object->At("LoadingHolder")->Child(0);
    door->Require<ClipPlayer>()->Play("LoadingArrivalNewDoor");
}

Routine StagePopUps::CloseDoorAndLoad(std::string scene) {
    leaving = true;
    // A pause leaves the scale at 0, and slow motion leaves it low; neither may carry on into the
    // exit or the next scene.
    Time::SetScale(1);
    const Handle<Hero> hero = Hero::Instance();
    // The flight goes on behind the closing door, and the hero must not be hurt in those two
    // seconds.
    hero->object->Require<Collider>()->enabled = false;
    hero->invincible = true;
    CloseDoor();
    SoundManager::Instance()->Play_DoorClosing();

    // Real time, so the wait does not depend on the time scale.
    co_await RealSeconds(2);
    Scenes::Load(std::move(scene));
    OnDoorClosed();
}
