#pragma once

#include "game/core/Prelude.h"

namespace engine {
class CanvasGroup;
}

/// What the time controls of a stage and of the tutorial share: the automatic start, the ways into and out of slow
/// motion, and the pause menu's choice of controls.
class TimeControl : public Behaviour {
public:
    static void Describe(TypeInfo<TimeControl>& type);
    static Handle<TimeControl> Instance();

    void StartPlaying();
    /// Slides into slow motion, until normal time is asked for.
    Routine SlowTime();
    Routine NormalTime();
    /// Stops time, or lets it go on as it went before.
    void PauseGame();

    void ShowControls(bool shown);
    void MarkControlType();

    bool normalTime = false; ///< has been asked for

protected:
    /// Whether the flight goes on from a cleared stage, and so needs no tap on the start circle.
    virtual bool StartsByItself() const = 0;

private:
    void OnStart() override;

    static inline Handle<TimeControl> instance;

    Handle<CanvasGroup> slowTimeScreen; ///< clear unless slow motion is showing
};
