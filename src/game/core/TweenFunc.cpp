/*
 * Evaluates easing curves by picking a function from the tween type. Most families are built from
 * one ease-in curve: the ease-out is that curve turned around, 1 - in(1 - time), and the in-out
 * form joins both halves through InThenOut. Bounce starts from its ease-out instead, and the
 * custom curve is a polynomial over the caller's values. The functions do not clamp, so the caller
 * keeps time within 0 to 1.
 */
#include "game/core/TweenFunc.h"

#include <cmath>
#include <numbers>

namespace Common::Utils::TweenFunc {
namespace {

constexpr float Pi = std::numbers::pi_v<float>;
constexpr float DefaultPeriod = 0.3f;

/// Runs an ease-in curve over the first half of the time and its mirror image over the second.
float InThenOut(float time, auto curve) {
    // Both halves meet at 0.5 if the curve ends at 1. With a square, time 0.25 gives 0.5 * 0.5 / 2
    // = 0.125 and time 0.75 gives 1 - 0.125 = 0.875.
    return time < 0.5f ? curve(2 * time) / 2 : 1 - curve(2 - 2 * time) / 2;
}

float Growth(float time) {
    // Doubles with every tenth of the time and reaches 1 at time 1, but starts at 2^-10, about
    // 0.001, not at 0. The expo and elastic curves have to allow for that.
    return std::exp2(10 * (time - 1));
}

float Back(float time, float overshoot) {
    // Negative while time is below overshoot / (overshoot + 1), which is the pull back before the
    // run forward.
    return time * time * ((overshoot + 1) * time - overshoot);
}

} // namespace

float tweenTo(float time, TweenType type, std::span<const float> easingParam) {
    // Only the elastic curves use this; for a custom curve element 0 is not a period.
    const float period = easingParam.empty() ? DefaultPeriod : easingParam[0];
    switch (type) {
        using enum TweenType;
        case CUSTOM_EASING: return customEase(time, easingParam);
        case Linear: return linear(time);
        case Sine_EaseIn: return sineEaseIn(time);
        case Sine_EaseOut: return sineEaseOut(time);
        case Quad_EaseIn: return quadEaseIn(time);
        case Quad_EaseOut: return quadEaseOut(time);
        case Quad_EaseInOut: return quadEaseInOut(time);
        case Cubic_EaseIn: return cubicEaseIn(time);
        case Cubic_EaseOut: return cubicEaseOut(time);
        case Cubic_EaseInOut: return cubicEaseInOut(time);
        case Quart_EaseIn: return quartEaseIn(time);
        case Quart_EaseOut: return quartEaseOut(time);
        case Quart_EaseInOut: return quartEaseInOut(time);
        case Quint_EaseIn: return quintEaseIn(time);
        case Quint_EaseOut: return quintEaseOut(time);
        case Quint_EaseInOut: return quintEaseInOut(time);
        case Expo_EaseIn: return expoEaseIn(time);
        case Expo_EaseOut: return expoEaseOut(time);
        case Expo_EaseInOut: return expoEaseInOut(time);
        case Circ_EaseIn: return circEaseIn(time);
        case Circ_EaseOut: return circEaseOut(time);
        case Circ_EaseInOut: return circEaseInOut(time);
        case Elastic_EaseIn: return elasticEaseIn(time, period);
        case Elastic_EaseOut: return elasticEaseOut(time, period);
        case Elastic_EaseInOut: return elasticEaseInOut(time, period);
        case Back_EaseIn: return backEaseIn(time);
        case Back_EaseOut: return backEaseOut(time);
        case Back_EaseInOut: return backEaseInOut(time);
        case Bounce_EaseIn: return bounceEaseIn(time);
        case Bounce_EaseOut: return bounceEaseOut(time);
        case Bounce_EaseInOut: return bounceEaseInOut(time);
        // Sine_EaseInOut has no case of its own and lands here, as does TWEEN_EASING_MAX.
        default: return sineEaseInOut(time);
    }
}

float linear(float time) {
    return time;
}

float sineEaseIn(float time) {
    return 1 - std::cos(time * Pi / 2);
}

float sineEaseOut(float time) {
    return std::sin(time * Pi / 2);
}

float sineEaseInOut(float time) {
    return (1 - std::cos(time * Pi)) / 2;
}

float quadEaseIn(float time) {
    return easeIn(time, 2);
}

float quadEaseOut(float time) {
    // At time 0.25 this is 1 - 0.75 * 0.75 = 0.4375.
    return 1 - easeIn(1 - time, 2);
}

float quadEaseInOut(float time) {
    return easeInOut(time, 2);
}

float cubicEaseIn(float time) {
    return easeIn(time, 3);
}

float cubicEaseOut(float time) {
    return 1 - easeIn(1 - time, 3);
}

float cubicEaseInOut(float time) {
    return easeInOut(time, 3);
}

float quartEaseIn(float time) {
    return easeIn(time, 4);
}

float quartEaseOut(float time) {
    return 1 - easeIn(1 - time, 4);
}

float quartEaseInOut(float time) {
    return easeInOut(time, 4);
}

float quintEaseIn(float time) {
    return easeIn(time, 5);
}

float quintEaseOut(float time) {
    return 1 - easeIn(1 - time, 5);
}

float quintEaseInOut(float time) {
    return easeInOut(time, 5);
}

float expoEaseIn(float time) {
    // Subtracting 0.001 nearly cancels what Growth leaves at the start, so the curve leaves 0
    // without a visible jump; at time 1 it gives 0.999.
    return time == 0 ? 0 : Growth(time) - 0.001f;
}

float expoEaseOut(float time) {
    // Without the special case the curve would end at 1 - 2^-10, just short of 1.
    return time == 1 ? 1 : 1 - Growth(1 - time);
}

float expoEaseInOut(float time) {
    return InThenOut(time, Growth);
}

float circEaseIn(float time) {
    // A time above 1 would put a negative number under the root and give NaN.
    return 1 - std::sqrt(1 - time * time);
}

float circEaseOut(float time) {
    return 1 - circEaseIn(1 - time);
}

float circEaseInOut(float time) {
    return InThenOut(time, circEaseIn);
}

float backEaseIn(float time) {
    return Back(time, 1.70158f);
}

float backEaseOut(float time) {
    return 1 - backEaseIn(1 - time);
}

float backEaseInOut(float time) {
    // InThenOut halves the curve, so the overshoot is larger here: it dips to about -0.2, which
    // becomes -0.1, the same depth as backEaseIn.
    return InThenOut(time, [](float t) { return Back(t, 2.5949094f); });
}

float bounceEaseIn(float time) {
    return 1 - bounceTime(1 - time);
}

float bounceEaseOut(float time) {
    return bounceTime(time);
}

float bounceEaseInOut(float time) {
    return InThenOut(time, bounceEaseIn);
}

float bounceTime(float time) {
    // Each hop is a parabola that is lowest at its apex and reaches 1 where it meets the next. As
    // 7.5625 is 2.75 squared, the first hits 1 at time 1 / 2.75; the others dip to 0.75, 0.9375
    // and 0.984375.
    const auto hop = [time](float apex, float height) { return 7.5625f * (time - apex) * (time - apex) + height; };
    const auto precise = static_cast<double>(time);
    if (precise < 1 / 2.75) return hop(0, 0);
    if (precise < 2 / 2.75) return hop(0.54545456f, 0.75f);
    if (precise < 2.5 / 2.75) return hop(0.8181818f, 0.9375f);
    return hop(0.95454544f, 0.984375f);
}

float elasticEaseIn(float time, float period) {
    if (time == 0 || time == 1) return time;
    if (period == 0) period = DefaultPeriod;
    // The quarter period shifts the sine to -1 at time 1, so the swing ends at 1. With a period of
    // 0.3, time 0.85 gives about -0.35 and time 0.7 gives 0.125.
    return -Growth(time) * std::sin(2 * Pi * (time - 1 - period / 4) / period);
}

float elasticEaseOut(float time, float period) {
    return 1 - elasticEaseIn(1 - time, period);
}

float elasticEaseInOut(float time, float period) {
    // The 0 is replaced here because elasticEaseIn would turn it into 0.3. An empty easingParam in
    // tweenTo also arrives as 0.3, not as 0.
    return InThenOut(time, [period](float t) { return elasticEaseIn(t, period == 0 ? 0.45f : period); });
}

float customEase(float time, std::span<const float> easingParam) {
    if (easingParam.size() < 8) return time;
    // Time is used directly as the curve parameter, and the even elements are not read. Values 0,
    // 0, 1, 1 at time 0.25 give 0.140625 + 0.015625 = 0.15625.
    return bezieratFunction(easingParam[1], easingParam[3], easingParam[5], easingParam[7], time);
}

float easeIn(float time, float rate) {
    return std::pow(time, rate);
}

float easeOut(float time, float rate) {
    // A root, not the mirrored power: at time 0.5 and rate 2 this gives about 0.71, where
    // quadEaseOut gives 0.75.
    return std::pow(time, 1 / rate);
}

float easeInOut(float time, float rate) {
    return InThenOut(time, [rate](float t) { return easeIn(t, rate); });
}

float quadraticIn(float time) {
    return quadEaseIn(time);
}

float quadraticOut(float time) {
    return quadEaseOut(time);
}

float quadraticInOut(float time) {
    return quadEaseInOut(time);
}

float bezieratFunction(float a, float b, float c, float d, float t) {
    const float rest = 1 - t;
    return rest * rest * rest * a + 3 * t * rest * rest * b + 3 * t * t * rest * c + t * t * t * d;
}

} // namespace Common::Utils::TweenFunc
