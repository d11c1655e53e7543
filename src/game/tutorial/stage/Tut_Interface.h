/*
 * Lets the time control start by itself just when the run is past stage 1 and no checkpoint is
 * set.
 */
#pragma once

#include "game/gameplay/hud/TimeControl.h"
#include "game/tutorial/stage/Tut_LevelGenerator.h"

/// The time control of the tutorial.
class Tut_Interface final : public TimeControl {
public:
    static Handle<Tut_Interface> Instance() { return TimeControl::Instance().As<Tut_Interface>(); }

private:
    bool StartsByItself() const override { return Tut_LevelGenerator::GoesOnFromClearedStage(); }
};
