#pragma once

#include "game/gameplay/hud/StagePopUps.h"

class SkillSlider;

/// The screens of a stage: the HUD, slow motion, the pause with its quit confirmation, the offer to keep playing, and
/// game over with the best score.
class PopUpHandler final : public StagePopUps {
public:
    static void Describe(TypeInfo<PopUpHandler>& type);
    static Handle<PopUpHandler> Instance() { return StagePopUps::Instance().As<PopUpHandler>(); }

    /// Readies a new run from stage 1, which waits for the tap on the start circle.
    static void ResetGameState();
    static void StopAllGameSounds();
    static void UpdateHighScore();

    Popup& PopupType() override { return popupType; }
    bool& GameStarted() override { return gameStarted; }

    void ShowSlowTimeScreen() override;
    void OpenConfirmationMessagePopup();
    void CloseConfirmationMessagePopup();
    void OnApplicationPause(bool applicationPaused) override;
    /// While it is set, losing focus does not pause.
    void ProgresQuitChange(bool value) { progressQuit = value; }

    void ShowKeepPlayingScreen() override;
    int CalculateStarsForKeepPlaying() const override;
    /// Pays for the offer and revives the hero.
    void Ressurect();
    /// Only pays.
    void KeepPlaying();
    void IsKeepPlayingVideoAvailable(bool available);
    void WatchVideoCompleted(const std::string& placement);
    void ShowNoVideoAvailablePopUp();
    void CloseNoVideoAvailablePopUp();

    void ShowGameOverScreen() override;
    void LoadMainScene() override;

    void SpeedUpDialog();
    void NormalDialog();

    static inline Popup popupType = Popup::Confirmation;
    static inline bool gameStarted = false;   ///< this run has had its HUD
    static inline bool isGameStarted = false; ///< the player has touched a stage since the launch

private:
    void OnStart() override { InitializeUI(); }
    void InitializeUI();
    void OnResumedFromPause() override;
    void OnDoorClosed() override { StopAllGameSounds(); }
    void ResetRun() override { ResetGameState(); }

    void ShowSlowTimeBackdrop();
    void ShowVideoOffer(bool shown) const;
    void PlayMessage(std::string_view message, bool show) const;
    /// Takes the price once. Tells whether it has been paid.
    bool Pay();
    void Revive();
    void DoNothing() {}

    Handle<SkillSlider> skillSlider;
    Handle<Object> BlackBackgroundPause;
    int price = 0; ///< of the open offer, in diamonds
    bool offerOpen = false;
    bool paid = false;
    bool videoReady = false;
    bool progressQuit = false;
};
