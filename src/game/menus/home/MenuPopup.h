#pragma once

#include "game/ui/screens/UIAimationPopup.h"

/// A popup of the main menu: it opens by the animator state "SettingOpen", and closes with a click by "SettingClose".
class MenuPopup : public Common::UI::UIAimationPopup {
protected:
    void PlayOpening() const { animator->Play("SettingOpen"); }
    /// Ends by releasing the popup.
    void PlayClosing();
    /// Ends by calling back instead.
    void PlayClosing(std::function<void()> callback);
};
