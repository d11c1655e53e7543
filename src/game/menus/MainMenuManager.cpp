/*
 * Drives the main menu: the passage between home and map, and the panels that open over it. Each
 * passage has two steps. A button handler sets off the animation, and a second handler, registered
 * by name like the first, switches the map object on or off. Panels are opened either as screens
 * of the UIManager or by playing a clip on their animator. OnEnterGamePlay is the shared way out:
 * OnStart hands it to the play button, and ReplayTutorial calls it directly.
 */
#include "game/menus/MainMenuManager.h"

#include "game/audio/SoundManager.h"
#include "game/menus/home/PilotName.h"
#include "game/menus/home/PlayerNameInputUI.h"
#include "game/menus/home/SettingsUI.h"
#include "game/menus/map/MapUI.h"
#include "game/menus/map/PlayButton.h"
#include "game/menus/map/StageEntry.h"
#include "game/menus/widgets/AvailableUpdateIndicator.h"
#include "game/progress/UpgradesManager.h"
#include "game/ui/screens/UIManager.h"

using Common::UI::UIManager;

const Registered<MainMenuManager> registered;

void MainMenuManager::Describe(TypeInfo<MainMenuManager>& type) {
    type.Field("currentName", &MainMenuManager::currentName);
    type.Field("animator", &MainMenuManager::animator);
    type.Field("upgradeAnim", &MainMenuManager::upgradeAnim);
    type.Field("chargeAnimator", &MainMenuManager::chargeAnimator);
    type.Field("_playButton", &MainMenuManager::_playButton);
    type.Field("_mapUI", &MainMenuManager::_mapUI);
    type.Field("upgradeIndicator", &MainMenuManager::upgradeIndicator);
    // Whoever calls an operation depends on the text of its name, so the spelling has to stay as
    // it is even if the method is renamed.
    type.Operation("OnPlayButtonClicked", &MainMenuManager::OnPlayButtonClicked);
    type.Operation("OnMainMenuDissapeared", &MainMenuManager::OnMainMenuDissapeared);
    type.Operation("OnBackButtonClick", &MainMenuManager::OnBackButtonClick);
    type.Operation("OnMapToHome", &MainMenuManager::OnMapToHome);
    type.Operation("OpenUpgrade", &MainMenuManager::OpenUpgrade);
    type.Operation("CloseUpgrade", &MainMenuManager::CloseUpgrade);
    type.Operation("OpenEnergyCharge", &MainMenuManager::OpenEnergyCharge);
    type.Operation("CloseEnergyCharge", &MainMenuManager::CloseEnergyCharge);
    type.Operation("ShowPlayerInputUI", &MainMenuManager::ShowPlayerInputUI);
    type.Operation("ShowSettingsUI", &MainMenuManager::ShowSettingsUI);
    type.Operation("ReplayTutorial", &MainMenuManager::ReplayTutorial);
}

void MainMenuManager::OnStart() {
    animator->SetFlag("Enter", true);
    // The button receives the callback and the door at this moment, so both must have been set on
    // the menu before it starts.
    _playButton->OnEnterGamePlay = OnEnterGamePlay;
    _playButton->_loadingAnimator = loadingDoor;
    // Asked at each start of the menu until a name has been chosen.
    if (!PilotName::IsChosen()) ShowPlayerInputUI();
}

void MainMenuManager::OnLateUpdate() {
    // Asked every frame, so the indicator follows a purchase without being told of it. While there
    // is no manager, it keeps its last state.
    if (const auto upgrades = UpgradesManager::Instance())
        upgradeIndicator->SetAvailable(upgrades->AvailableUpgradeCount());
}

void MainMenuManager::OnPlayButtonClicked() const {
    animator->SetTrigger("HomeToMap");
    _mapUI->scrollRect->SetVerticalPosition(0);
    // Both flags are set afresh on each visit, or the map would begin with those left by the visit
    // before.
    _mapUI->animCompleted = false;
    _mapUI->animStarted = true;
    SoundManager::Instance()->Play_ButtonClick();
}

void MainMenuManager::OnMainMenuDissapeared() const {
    // The map is switched on before OnEnter, and in OnMapToHome switched off after OnExit, so it
    // is active during both calls.
    _mapUI->object->SetActive(true);
    _mapUI->OnEnter();
}

void MainMenuManager::OnBackButtonClick() const {
    animator->SetTrigger("MapToHome");
    SoundManager::Instance()->Play_ButtonClick();
}

void MainMenuManager::OnMapToHome() const {
    _mapUI->OnExit();
    _mapUI->object->SetActive(false);
}

void MainMenuManager::OpenUpgrade() {
    SoundManager::Instance()->Play_ButtonClick();
    UpgradesManager::Instance()->ShowUpgradesUI();
}

void MainMenuManager::CloseUpgrade() const {
    SoundManager::Instance()->Play_ButtonClick();
    // The clip is looked up by this name on the upgrade panel's animator, so it has to exist
    // there.
    upgradeAnim->Play("DailyRewardDeparting");
}

void MainMenuManager::OpenEnergyCharge() const {
    SoundManager::Instance()->Play_ButtonClick();
    chargeAnimator->Play("SettingOpen");
}

void MainMenuManager::CloseEnergyCharge() const {
    SoundManager::Instance()->Play_ButtonClick();
    chargeAnimator->Play("SettingClose");
}

void MainMenuManager::ShowPlayerInputUI() const {
    const auto popup = UIManager::Instance()->ShowScreen<PlayerNameInputUI>(0);
    // The label's handle is copied into the callback, which therefore needs no pointer to this
    // menu. It is set before editing begins, so that a confirmed name finds it in place.
    popup->OnClickConfirm = [label = currentName](const std::string& name) { PilotName::Show(*label, name); };
    popup->OnEditClick();
}

void MainMenuManager::ShowSettingsUI() {
    UIManager::Instance()->ShowScreen<SettingsUI>(0)->Open();
}

Routine MainMenuManager::ReplayTutorial() const {
    SoundManager::Instance()->Play_ButtonClick();
    Scenes::At("LoadingHolder/AnimationHolder")->Require<ClipPlayer>()->Play("LoadingArrivalNewDoor");
    // The load comes only after this wait, which gives the door set moving above time to arrive
    // before the scene changes.
    co_await StageEntry::WaitForDoor();
    Scenes::Load("Tutorial");
    OnEnterGamePlay();
}
