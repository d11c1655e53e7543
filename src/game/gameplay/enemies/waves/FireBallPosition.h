#pragma once

#include "game/core/Prelude.h"

/// Deals its children out over five lanes, never two in a row into the same one.
class FireBallPosition final : public Behaviour {
private:
    void OnStart() override;
};
