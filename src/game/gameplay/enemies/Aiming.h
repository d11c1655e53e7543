// Enemy guns and rockets are drawn pointing down the screen; these turn them on a target.
#pragma once

#include "engine/core/Math.h"

/// The rotation at which the down axis of something at `from` points at `to`.
inline engine::Quat FacingDown(engine::Vec2 from, engine::Vec2 to) {
    return engine::RotationZ(engine::AngleOf(to - from) + 90);
}
