/*
 * Turns elapsed seconds into a clamped fraction of the duration and eases it with tweenTo.
 */
#include "game/core/ActionEaseInterval.h"

#include <algorithm>
#include <limits>
#include <utility>

namespace Common::Utils {

ActionEaseInterval::ActionEaseInterval(float duration, TweenType tweenType, std::vector<float> easingParam)
    : duration(duration), tweenType(tweenType), easingParam(std::move(easingParam)) {}

float ActionEaseInterval::Step(float dt) {
    _elapsed = std::exchange(_firstTick, false) ? 0 : _elapsed + dt;
    // With a duration of 0, dividing by the smallest positive float makes the first step 0 instead
    // of NaN.
    const float time = _elapsed / std::max(duration, std::numeric_limits<float>::min());
    return TweenFunc::tweenTo(std::clamp(time, 0.0f, 1.0f), tweenType, easingParam);
}

void ActionEaseInterval::Reset() {
    _firstTick = true;
    _elapsed = 0;
}

} // namespace Common::Utils
