#pragma once

#include <vector>

#include "game/core/TweenFunc.h"

namespace Common::Utils {

using TweenFunc::TweenType;

/// Eased progress over a duration, advanced by its owner a step at a time.
class ActionEaseInterval {
public:
    ActionEaseInterval() = default;
    ActionEaseInterval(float duration, TweenType tweenType, std::vector<float> easingParam = {});

    /// Advances by `dt` seconds and returns the eased progress. The first step counts as time 0.
    float Step(float dt);
    bool IsFinished() const { return _elapsed >= duration; }
    void Reset();

    float duration = 0; // seconds
    TweenType tweenType = TweenType::Linear;
    std::vector<float> easingParam;

private:
    float _elapsed = 0;
    bool _firstTick = true;
};

} // namespace Common::Utils
