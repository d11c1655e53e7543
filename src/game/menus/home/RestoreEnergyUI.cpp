/*
 * Passes a request for energy on to the energy manager and closes its popup in one of two ways.
 */
#include "game/menus/home/RestoreEnergyUI.h"

#include "game/audio/SoundManager.h"
#include "game/progress/EnergyManager.h"

const Registered<RestoreEnergyUI> registered;

void RestoreEnergyUI::Describe(TypeInfo<RestoreEnergyUI>& type) {
    type.Inherit<MenuPopup>();
    type.Operation("Charge", &RestoreEnergyUI::Charge);
    type.Operation("CloseAdPromt", &RestoreEnergyUI::CloseAdPromt);
    type.Operation("CloseWithoutDestroy", &RestoreEnergyUI::CloseWithoutDestroy);
}

void RestoreEnergyUI::Charge() {
    SoundManager::Instance()->Play_ButtonClick();
    EnergyManager::Instance()->Charge();
}

void RestoreEnergyUI::CloseWithoutDestroy() {
    // The callback takes the place of the release, so the object stays and can be shown again. It
    // captures the handle, not this.
    PlayClosing([popup = object] { popup->SetActive(false); });
}
