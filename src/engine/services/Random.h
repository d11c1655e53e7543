#pragma once

#include <cstdint>

namespace engine {

/// A stream of random numbers that is the same for the same seed on every machine.
class RandomStream {
public:
    explicit RandomStream(std::uint64_t seed = 0) : state(seed) {}

    /// From `min` up to, but not including, `max`; `min` when the range is empty.
    int Range(int min, int max);
    /// Both ends included.
    float Range(float min, float max);

private:
    std::uint64_t Next();

    std::uint64_t state;
};

/// The stream that the rules of the game draw from. Decoration keeps a stream of its own, so it cannot change a run.
namespace Random {

void Seed(std::uint64_t seed);
int Range(int min, int max);
float Range(float min, float max);
/// Like Range, but never `excluded`, unless there is nothing else.
int RangeExcept(int min, int max, int excluded);

} // namespace Random
} // namespace engine
