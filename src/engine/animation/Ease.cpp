#include "engine/animation/Ease.h"

#include <array>

#include "engine/core/Math.h"

namespace engine {
namespace {

/// The ease-in shape of each family, in the order of Ease. The other two forms are its mirror images.
constexpr std::array<float (*)(float), 6> Families{
    [](float t) { return 1 - std::cos(t * Pi / 2); },
    [](float t) { return t * t; },
    [](float t) { return t * t * t; },
    [](float t) { return t * t * (2.70158f * t - 1.70158f); },
    [](float t) { return t * t * std::abs(std::cos(3.5f * Pi * (1 - t))); },
    [](float t) { return t * t * t * t * std::cos(5.5f * Pi * (1 - t)); },
};

} // namespace

float Eased(Ease ease, float t) {
    if (t >= 1) return 1;
    if (t <= 0 || ease == Ease::Step) return 0;
    if (ease == Ease::Linear) return t;

    const int index = static_cast<int>(ease) - static_cast<int>(Ease::InSine);
    const auto in = Families[index / 3];
    switch (index % 3) {
        case 0: return in(t);
        case 1: return 1 - in(1 - t);
        default: return t < 0.5f ? in(2 * t) / 2 : 1 - in(2 - 2 * t) / 2;
    }
}

} // namespace engine
