#pragma once

#include <cstdint>
#include <span>
#include <vector>

namespace engine {

/// A letter drawn with smoothed edges: a byte a texel, 0 outside and 255 inside, rows `pitch` bytes apart.
struct Coverage {
    std::span<const std::uint8_t> bytes;
    int width = 0;
    int height = 0;
    int pitch = 0;
};

/// The letter's signed distance field, `reach` texels wider on every side and its rows in the same order: 128 on the
/// edge, and 128 / `reach` more for each texel inward (less outward), held to a byte. The edge is placed within its
/// texels by their coverage, so the field is as smooth as the letter.
std::vector<std::uint8_t> DistanceField(const Coverage& letter, int reach);

} // namespace engine
