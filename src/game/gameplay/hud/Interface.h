#pragma once

#include "game/gameplay/hud/TimeControl.h"

/// The time control of a stage.
class Interface final : public TimeControl {
public:
    static Handle<Interface> Instance() { return TimeControl::Instance().As<Interface>(); }

private:
    bool StartsByItself() const override;
};
