/*
 * Checks the easing curves at points worked out beforehand, and the interval that turns elapsed
 * time into progress from 0 to 1. Both are plain calculations, so no game or scene is needed.
 */
#include <array>
#include <cmath>
#include <vector>

#include <gtest/gtest.h>

#include "game/core/ActionEaseInterval.h"

namespace Common::Utils {
namespace {

using enum TweenType;
using TweenFunc::tweenTo;

TEST(Easing, CurvesPassThroughTheirKnownPoints) {
    struct Case {
        TweenType type;
        float time;
        float value;
        std::vector<float> parameters = {};
    };
    // In the custom curve only the second number of each pair counts, hence the 9s: heights 0, 0,
    // 1, 1 at 0.25 give 3 * 0.0625 * 0.75 + 0.015625 = 0.15625. An explicit 0 for
    // Elastic_EaseInOut gives another value than no parameter at all.
    const std::vector<Case> cases = {
        {Sine_EaseIn, 0.5f, 0.2928932f},
        {Sine_EaseOut, 0.5f, 0.7071068f},
        {Quad_EaseOut, 0.25f, 0.4375f},
        {Cubic_EaseInOut, 0.75f, 0.9375f},
        {Quart_EaseIn, 0.5f, 0.0625f},
        {Quint_EaseOut, 0.5f, 0.96875f},
        {Expo_EaseIn, 0, 0},
        {Expo_EaseIn, 1, 0.999f},
        {Expo_EaseOut, 0.5f, 0.96875f},
        {Expo_EaseInOut, 0, 0.00048828f},
        {Circ_EaseOut, 0.4f, 0.8f},
        {Elastic_EaseOut, 0.1f, 1.25f},
        {Elastic_EaseInOut, 0.55f, 1.125f},
        {Elastic_EaseInOut, 0.55f, 0.9565880f, {0}},
        {Back_EaseIn, 0.42f, -0.1000041f},
        {Back_EaseInOut, 0.75f, 1.0996818f},
        {Bounce_EaseOut, 0.5f, 0.765625f},
        {Bounce_EaseInOut, 0.75f, 0.8828125f},
        {CUSTOM_EASING, 0.25f, 0.15625f, {9, 0, 9, 0, 9, 1, 9, 1}},
        {TWEEN_EASING_MAX, 0.25f, 0.1464466f},
    };
    for (const Case& c : cases) {
        EXPECT_NEAR(tweenTo(c.time, c.type, c.parameters), c.value, 1e-5f) << static_cast<int>(c.type);
    }
}

TEST(Easing, ShortOrZeroParametersFallBackToTheDefaults) {
    // A custom curve needs eight numbers; with three, the time comes back unchanged.
    EXPECT_EQ(tweenTo(0.3f, CUSTOM_EASING, std::array{1.0f, 2.0f, 3.0f}), 0.3f);
    EXPECT_EQ(tweenTo(0.3f, Elastic_EaseIn, std::array{0.0f}), tweenTo(0.3f, Elastic_EaseIn));
}

TEST(Easing, AnIntervalCountsItsFirstStepAsTimeZero) {
    ActionEaseInterval interval(2, Linear);
    // The first step only starts the clock, whatever its length. The second gives 1 / 2 = 0.5, and
    // the long third is held at 1.
    EXPECT_EQ(interval.Step(1), 0);
    EXPECT_EQ(interval.Step(1), 0.5f);
    EXPECT_FALSE(interval.IsFinished());
    EXPECT_EQ(interval.Step(5), 1);
    EXPECT_TRUE(interval.IsFinished());
    interval.Reset();
    EXPECT_EQ(interval.Step(1), 0);
}

TEST(Easing, AZeroDurationGivesNoNaN) {
    ActionEaseInterval interval(0, Linear);
    // Dividing 0 by a duration of 0 would give NaN. The interval must report 0 first, already
    // finished, and then 1.
    EXPECT_EQ(interval.Step(0.1f), 0);
    EXPECT_TRUE(interval.IsFinished());
    EXPECT_EQ(interval.Step(0.1f), 1);
}

} // namespace
} // namespace Common::Utils
