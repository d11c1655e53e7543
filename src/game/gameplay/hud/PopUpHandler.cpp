/*
 * Runs a stage's pop-ups: slow motion, pause, the offer to keep playing and game over. The static
 * popupType tells PlaneManager's back key which one is open, so methods that open or close a
 * message here update it. After a death ShowKeepPlayingScreen opens an offer with a fixed price,
 * and it ends in Revive, by diamonds or by a video, or in the game over screen. The flags
 * offerOpen and paid keep late or repeated button calls from reviving or charging twice.
 * ResetGameState puts the run's static values back to their start.
 */
#include "game/gameplay/hud/PopUpHandler.h"

#include "engine/animation/Animator.h"
#include "engine/animation/ClipPlayer.h"
#include "engine/ui/Text.h"
#include "game/audio/SoundManager.h"
#include "game/gameplay/hero/PlaneManager.h"
#include "game/gameplay/hero/QuilloPlane.h"
#include "game/gameplay/hud/Interface.h"
#include "game/gameplay/hud/SkillSlider.h"
#include "game/gameplay/stage/GameManager.h"
#include "game/gameplay/stage/LevelGenerator.h"
#include "game/progress/CurrencyManager.h"
#include "game/progress/HighScoreManager.h"
#include "game/progress/UpgradesManager.h"

namespace {

const Registered<PopUpHandler> registered;

constexpr int StagePrice = 50;

// Below the handler's second child.
constexpr std::string_view Offer = "KeepPlayingPopUp/AnimationHolder/PopUpHolder/AnimationHolder";
constexpr std::string_view NoVideoMessage = "KeepPlayingPopUp/AnimationHolder/PopUpHolderNoVideo/AnimationHolder";
constexpr std::string_view QuitMessage = "PausePopUp/AnimationHolder/PopUpHolderConfirmationMessage/AnimationHolder";

void HurryDialogue(bool hurried) {
    Scenes::At("QuilloDialogHolder/AnimationHolder")->Send("SetDialogPressed", hurried);
}

} // namespace

void PopUpHandler::Describe(TypeInfo<PopUpHandler>& type) {
    type.Inherit<StagePopUps>();
    type.Field("BlackBackgroundPause", &PopUpHandler::BlackBackgroundPause);
    type.Operation("OpenConfirmationMessagePopup", &PopUpHandler::OpenConfirmationMessagePopup);
    type.Operation("CloseConfirmationMessagePopup", &PopUpHandler::CloseConfirmationMessagePopup);
    type.Operation("ProgresQuitChange", &PopUpHandler::ProgresQuitChange);
    type.Operation("Ressurect", &PopUpHandler::Ressurect);
    type.Operation("KeepPlaying", &PopUpHandler::KeepPlaying);
    type.Operation("IsKeepPlayingVideoAvailable", &PopUpHandler::IsKeepPlayingVideoAvailable);
    type.Operation("WatchVideoCompleted", &PopUpHandler::WatchVideoCompleted);
    type.Operation("ShowNoVideoAvailablePopUp", &PopUpHandler::ShowNoVideoAvailablePopUp);
    type.Operation("CloseNoVideoAvailablePopUp", &PopUpHandler::CloseNoVideoAvailablePopUp);
    // Panels may bind these, and a stage has nothing to do for them.
    for (const char* name :
         {"ShowWatchVideo", "ShowBanner", "HideBanner", "ShowInterstitial", "UpdateStateOfWeaponsAndStars",
          "UpdateStateOfBuyShopButtons", "UpdateStateOfUseShopButtons"}) {
        type.Operation(name, &PopUpHandler::DoNothing);
    }
    type.Static(popupType, gameStarted, isGameStarted);
}

void PopUpHandler::InitializeUI() {
    Scenes::At("UPDATE - Shop")->SetActive(UpgradesManager::Instance()->HasSkill);
    skillSlider = object->GetInChildren<SkillSlider>();
    skillSlider->ToggleUse(false);
    BlackBackgroundPause->SetActive(false);
    // The video button stays hidden until IsKeepPlayingVideoAvailable reports a video.
    ShowVideoOffer(false);
}

void PopUpHandler::ShowSlowTimeScreen() {
    // A dead hero can't go on in slow motion, so the run ends here instead.
    if (QuilloPlane::Instance()->IsDead()) {
        ShowGameOverScreen();
        return;
    }
    ShowPanel(slowTimeMenu);
    ShowSlowTimeBackdrop();
}

// Until the flight's first slow motion the same panel is the shop above the start circle, and has none.
void PopUpHandler::ShowSlowTimeBackdrop() {
    BlackBackgroundPause->SetActive(true);
    skillSlider->ToggleUse(true);
}

void PopUpHandler::OnApplicationPause(bool applicationPaused) {
    // Nothing is paused before the first touch of the playfield has set isGameStarted, or once
    // progressQuit is set.
    if (applicationPaused && isGameStarted && !progressQuit) ShowPauseScreen();
}

void PopUpHandler::OnResumedFromPause() {
    // Before the plane can move, the panel serves as the shop, so the dark backdrop and the skill
    // slider stay off.
    if (GameManager::canMove) ShowSlowTimeBackdrop();
    SoundManager::Instance()->Play_ButtonClick();
}

void PopUpHandler::OpenConfirmationMessagePopup() {
    // The message belongs to the pause screen. Without this check a late button call would set
    // popupType to a message during play, and the back key would act on the wrong pop-up.
    if (!paused) return;
    popupType = Popup::Confirmation;
    PlayMessage(QuitMessage, true);
    Interface::Instance()->ShowControls(false);
}

void PopUpHandler::CloseConfirmationMessagePopup() {
    if (!paused) return;
    // The back key resumes the game from here again, instead of closing the message a second time.
    popupType = Popup::Pause;
    PlayMessage(QuitMessage, false);
    Interface::Instance()->ShowControls(true);
}

void PopUpHandler::PlayMessage(std::string_view message, bool show) const {
    SoundManager::Instance()->Play_ButtonClick();
    const auto animator = object->Child(1)->At(message)->Require<Animator>();
    animator->Play(show ? "ConfirmationMessageShow" : "ConfirmationMessageClose");
}

int PopUpHandler::CalculateStarsForKeepPlaying() const {
    return KeepPlayingPrice(StagePrice, LevelGenerator::currentStage, LevelGenerator::terrainsPassed);
}

void PopUpHandler::ShowKeepPlayingScreen() {
    SetPaused(false); // a laser can still kill in the frame that pauses
    Time::SetScale(1);
    StagePopUps::ShowKeepPlayingScreen();
    // The price is fixed when the offer opens, so Pay charges what was worked out from the stage
    // and terrains at that moment.
    price = CalculateStarsForKeepPlaying();
    // The offer counts as open only for a dead hero, which makes the revive and pay buttons do
    // nothing otherwise.
    offerOpen = QuilloPlane::Instance()->IsDead();
    paid = false;
}

// Returns true if the offer is paid for, now or earlier. A balance equal to the price is enough; a
// smaller one plays the refusal clip and sound and takes nothing.
bool PopUpHandler::Pay() {
    // KeepPlaying may have paid already, and a later Ressurect must not charge again.
    if (paid) return true;
    if (CurrencyManager::Instance()->Diamond() < price) {
        Scenes::At("Currency/Diamond")->Require<ClipPlayer>()->Play("NotEnoughCoin");
        SoundManager::Instance()->Play_NotEnoughStars();
        return false;
    }
    QuilloPlane::Instance()->TakeAwayStars(price);
    paid = true;
    return true;
}

void PopUpHandler::Revive() {
    // Closed before the new plane comes, so a second button call or a finished video can't revive
    // the hero again.
    offerOpen = false;
    QuilloPlane::Instance()->NewPlane();
}

void PopUpHandler::Ressurect() {
    if (offerOpen && Pay()) Revive();
}

// Pays without reviving; the revival is left to Ressurect, which then finds the offer paid.
void PopUpHandler::KeepPlaying() {
    if (offerOpen) Pay();
}

void PopUpHandler::IsKeepPlayingVideoAvailable(bool available) {
    if (!available) {
        // Shows the message only if a video had been reported before and the offer is open.
        // Otherwise the button was never shown and there is nothing to explain.
        ShowNoVideoAvailablePopUp();
        return;
    }
    ShowVideoOffer(true);
    videoReady = true;
}

void PopUpHandler::ShowVideoOffer(bool shown) const {
    const Handle<Object> offer = object->Child(1)->At(Offer);
    offer->At("Or")->SetActive(shown);
    offer->At("WatchVideoButton")->SetActive(shown);
}

void PopUpHandler::WatchVideoCompleted(const std::string& /*placement*/) {
    // A video costs no diamonds, so Pay is skipped. One that finishes after the offer has closed
    // has no effect.
    if (offerOpen) Revive();
}

void PopUpHandler::ShowNoVideoAvailablePopUp() {
    if (!videoReady || !offerOpen) return;
    popupType = Popup::NoVideo;
    PlayMessage(NoVideoMessage, true);
}

void PopUpHandler::CloseNoVideoAvailablePopUp() {
    // Back to the offer, where the back key leads to the game over screen.
    popupType = Popup::KeepPlaying;
    PlayMessage(NoVideoMessage, false);
}

void PopUpHandler::ShowGameOverScreen() {
    // Ends the offer first, so that a video completed later can't revive the hero behind this
    // screen.
    offerOpen = false;
    SetPaused(false);
    // The run may end in slow motion or a pause, so time is set back to full speed.
    Time::SetScale(1);
    StopAllGameSounds();
    StagePopUps::ShowGameOverScreen();
    UpdateHighScore();
    SoundManager::Instance()->Play_GameOver();
}

void PopUpHandler::UpdateHighScore() {
    const auto keeper = HighScoreManager::Instance();
    const int score = QuilloPlane::state.score;
    // Must be worked out before the new score is stored, or the two would be equal and no score
    // would count as a best. A tie isn't one: 500 against a stored 500 shows "YOUR SCORE" and the
    // old record.
    const bool isBest = score > keeper->HighScore();
    if (isBest) keeper->SetHighScore(score);

    const Handle<Object> previous = Scenes::At("PrevHighScore");
    previous->SetActive(!isBest);
    previous->Require<Text>()->text = std::to_string(keeper->HighScore());
    Scenes::At("ScoreTitle")->Require<Text>()->text = isBest ? "NEW BEST SCORE" : "YOUR SCORE";
}

void PopUpHandler::LoadMainScene() {
    StopAllGameSounds();
    StagePopUps::LoadMainScene();
}

void PopUpHandler::StopAllGameSounds() {
    const auto sound = SoundManager::Instance();
    sound->Stop_GameplayMusic();
    sound->Stop_BossMusic();
    sound->Stop_BossPlaneMovement();
    sound->Stop_BossShipMovement();
    sound->Stop_BossTankMovement();
}

// These values are static and outlive the scene, so without this a new run would go on with the
// old score, deaths and stage.
void PopUpHandler::ResetGameState() {
    gameStarted = false;
    QuilloPlane::state.score = 0;
    QuilloPlane::state.numberOfKills = 0;
    MoveBg::hasBridge = false;
    LevelGenerator::terrainsPassed = 0;
    // With the flag set and the stage at 1, Interface::StartsByItself gives false, and the run
    // waits for a tap on the start circle, which clears the flag.
    LevelGenerator::checkpoint = true;
    LevelGenerator::currentStage = 1;
    LevelGenerator::currentBossPlaneLevel = LevelGenerator::currentBossShipLevel =
        LevelGenerator::currentBossTankLevel = 1;
}

void PopUpHandler::SpeedUpDialog() {
    HurryDialogue(true);
    // The plane ignores the finger while it is hurrying the dialogue; NormalDialog ends this.
    PlaneManager::Instance()->gameActive = false;
}

void PopUpHandler::NormalDialog() {
    HurryDialogue(false);
    const auto controller = PlaneManager::Instance();
    // Asks the controller instead of setting true, since the release may come while the plane
    // still can't be controlled.
    controller->gameActive = controller->CanBeControlled();
}
