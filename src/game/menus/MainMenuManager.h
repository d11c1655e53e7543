#pragma once

#include <functional>

#include "engine/animation/Animator.h"
#include "engine/animation/ClipPlayer.h"
#include "engine/ui/Text.h"
#include "game/core/Prelude.h"

class AvailableUpdateIndicator;
class MapUI;
class PlayButton;

/// The main menu's switcher: it glides between the home view and the map, and opens the popups.
class MainMenuManager final : public Behaviour {
public:
    static void Describe(TypeInfo<MainMenuManager>& type);

    void OnPlayButtonClicked() const;
    /// An animation event, when the home view has gone.
    void OnMainMenuDissapeared() const;
    void OnBackButtonClick() const;
    /// An animation event, when the map is covered.
    void OnMapToHome() const;

    static void OpenUpgrade();
    void CloseUpgrade() const;
    void OpenEnergyCharge() const;
    void CloseEnergyCharge() const;
    void ShowPlayerInputUI() const;
    static void ShowSettingsUI();
    Routine ReplayTutorial() const;

    /// The main menu screen sets these two before the first update, for the map. The first is called once a stage is
    /// loading; the second is the application's loading door.
    std::function<void()> OnEnterGamePlay;
    Handle<ClipPlayer> loadingDoor;

private:
    void OnStart() override;
    void OnLateUpdate() override;

    Handle<Text> currentName;
    Handle<Animator> animator;
    Handle<ClipPlayer> upgradeAnim;
    Handle<Animator> chargeAnimator;
    Handle<PlayButton> _playButton;
    Handle<MapUI> _mapUI;
    Handle<AvailableUpdateIndicator> upgradeIndicator;
};
