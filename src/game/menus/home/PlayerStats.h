#pragma once

#include "engine/ui/Canvas.h"
#include "game/menus/home/RestoreEnergyUI.h"

/// The player's panel with the name, the balances and the energy. It shows in the menus only.
class PlayerStats final : public Behaviour {
public:
    static void Describe(TypeInfo<PlayerStats>& type);

    void OpenEnterName() const;
    void CloseEnterName() const;
    void OpenAdPromt();

private:
    void OnStart() override;

    Handle<Animator> enterNameAnim;
    Handle<CanvasGroup> _mainMenuCanvasGroup;
    Handle<RestoreEnergyUI> _restoreEnergyUI;
};
