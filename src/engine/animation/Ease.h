#pragma once

namespace engine {

/// How a key or a tween gets from 0 to 1. Step stays at 0 until the end.
enum class Ease {
    // clang-format off
    Linear, Step,
    InSine, OutSine, InOutSine,
    InQuad, OutQuad, InOutQuad,
    InCubic, OutCubic, InOutCubic,
    InBack, OutBack, InOutBack,
    InBounce, OutBounce, InOutBounce,
    InElastic, OutElastic, InOutElastic,
    // clang-format on
};

/// Exactly 0 at and before t = 0, and exactly 1 at and after t = 1.
float Eased(Ease ease, float t);

} // namespace engine
