#pragma once

#include "game/menus/home/MenuPopup.h"

/// The popup that offers energy for watching a video.
class RestoreEnergyUI final : public MenuPopup {
public:
    static void Describe(TypeInfo<RestoreEnergyUI>& type);

    void Show() const { PlayOpening(); }
    static void Charge();
    void CloseAdPromt() { PlayClosing(); }
    /// Only hides it, for a copy that the screen manager does not own.
    void CloseWithoutDestroy();
};
