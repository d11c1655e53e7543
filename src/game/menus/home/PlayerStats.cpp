/*
 * Shows the player's panel in the "Bootstrap" scene and opens the popups for the name and for
 * energy.
 */
#include "game/menus/home/PlayerStats.h"

#include "game/audio/SoundManager.h"
#include "game/ui/screens/UIManager.h"

const Registered<PlayerStats> registered;

void PlayerStats::Describe(TypeInfo<PlayerStats>& type) {
    type.Field("enterNameAnim", &PlayerStats::enterNameAnim);
    type.Field("_mainMenuCanvasGroup", &PlayerStats::_mainMenuCanvasGroup);
    type.Operation("OpenEnterName", &PlayerStats::OpenEnterName);
    type.Operation("CloseEnterName", &PlayerStats::CloseEnterName);
    type.Operation("OpenAdPromt", &PlayerStats::OpenAdPromt);
}

void PlayerStats::OnStart() {
    _mainMenuCanvasGroup->SetShown(Scenes::ActiveName() == "Bootstrap");
}

void PlayerStats::OpenEnterName() const {
    SoundManager::Instance()->Play_ButtonClick();
    enterNameAnim->Play("SettingOpen");
}

void PlayerStats::CloseEnterName() const {
    SoundManager::Instance()->Play_ButtonClick();
    // Only plays the state. Unlike MenuPopup::PlayClosing, it does not wait for the end or release
    // anything.
    enterNameAnim->Play("SettingClose");
}

void PlayerStats::OpenAdPromt() {
    SoundManager::Instance()->Play_ButtonClick();
    // The screen manager supplies the popup, and Show then plays its opening. The handle is
    // replaced on each call.
    _restoreEnergyUI = Common::UI::UIManager::Instance()->ShowScreen<RestoreEnergyUI>(0);
    _restoreEnergyUI->Show();
}
