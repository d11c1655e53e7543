#pragma once

#include "game/core/Prelude.h"

/// Marks a popup, or anything else that has the player's attention, for as long as its object is active.
/// Popups that open by themselves wait their turn behind these.
class Modal final : public Component {
public:
    static void Describe(TypeInfo<Modal>& type) { type.Static(openCount); }

    /// Does not wait at all when none is open.
    static Routine UntilNoneIsOpen();
    /// From a scene's start: lets the door open and the home screen's own popups go first.
    static Routine UntilTheHomeScreenIsFree();

private:
    void OnEnable() override { ++openCount; }
    void OnDisable() override { --openCount; }

    static inline int openCount = 0;
};
