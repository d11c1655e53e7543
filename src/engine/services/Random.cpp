/*
 * Draws repeatable random numbers from a 64-bit state, with one process-wide stream behind the
 * free functions, which each new world seeds afresh.
 */
#include "engine/services/Random.h"

namespace engine {
namespace {

RandomStream shared;

} // namespace

std::uint64_t RandomStream::Next() { // SplitMix64
    std::uint64_t bits = state += 0x9e3779b97f4a7c15U;
    bits = (bits ^ bits >> 30U) * 0xbf58476d1ce4e5b9U;
    bits = (bits ^ bits >> 27U) * 0x94d049bb133111ebU;
    return bits ^ bits >> 31U;
}

int RandomStream::Range(int min, int max) {
    if (max <= min) return min;
    // Widened before subtracting, because the distance between two ints can exceed an int.
    const auto span = static_cast<std::uint64_t>(std::int64_t{max} - min);
    return static_cast<int>(min + static_cast<std::int64_t>(Next() % span));
}

float RandomStream::Range(float min, float max) {
    // Each whole number up to this one is exact in a float, so the quotient can reach both 0 and
    // 1.
    constexpr std::uint64_t Steps = 0xffffff;
    return min + (max - min) * (static_cast<float>(Next() & Steps) / Steps);
}

void Random::Seed(std::uint64_t seed) {
    shared = RandomStream(seed);
}

int Random::Range(int min, int max) {
    return shared.Range(min, max);
}

float Random::Range(float min, float max) {
    return shared.Range(min, max);
}

int Random::RangeExcept(int min, int max, int excluded) {
    if (excluded < min || excluded >= max || max - min < 2) return Range(min, max);
    // Draws from one value fewer and steps over the gap: for 0 to 5 without 2, a drawn 0 or 1
    // stays, while 2 and 3 become 3 and 4.
    const int drawn = Range(min, max - 1);
    return drawn < excluded ? drawn : drawn + 1;
}

} // namespace engine
