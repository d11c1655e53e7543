#pragma once

#include <functional>

#include "game/core/Prelude.h"

/// The main menu's switcher.
class MainMenuManager final : public Behaviour {
public:
    /// Called once a stage is loading. The main menu screen sets it before the first update.
    std::function<void()> OnEnterGamePlay;
};
