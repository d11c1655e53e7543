/*
 * Closes a menu popup with a click and a routine that plays the closing state, handing on the
 * callback if there is one.
 */
#include "game/menus/home/MenuPopup.h"

#include "game/audio/SoundManager.h"

void MenuPopup::PlayClosing() {
    SoundManager::Instance()->Play_ButtonClick();
    StartRoutine(PlayAnimationByAnimatorAndWait("SettingClose"));
}

void MenuPopup::PlayClosing(std::function<void()> callback) {
    SoundManager::Instance()->Play_ButtonClick();
    StartRoutine(PlayAnimationByAnimatorAndWait("SettingClose", std::move(callback)));
}
