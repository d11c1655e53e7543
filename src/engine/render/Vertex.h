#pragma once

#include <algorithm>
#include <cstdint>

#include "engine/core/Math.h"

namespace engine {

/// One pixel or vertex colour, with red, green and blue already multiplied by alpha.
struct Pixel {
    std::uint8_t r = 0;
    std::uint8_t g = 0;
    std::uint8_t b = 0;
    std::uint8_t a = 0;

    bool operator==(const Pixel&) const = default;
};

inline constexpr Pixel WhitePixel{255, 255, 255, 255};

/// An additive colour is one that covers nothing, which is why both kinds can share a batch.
inline Pixel Premultiply(const Color& color, bool additive = false) {
    const float alpha = std::clamp(color.a, 0.0f, 1.0f) * 255;
    const auto scaled = [alpha](float part) { return static_cast<std::uint8_t>(std::clamp(part, 0.0f, 1.0f) * alpha); };
    return {scaled(color.r), scaled(color.g), scaled(color.b), scaled(additive ? 0.0f : 1.0f)};
}

/// A corner of something drawn. A quad is four of them: lower left, upper left, upper right, lower right, all
/// of one colour.
struct Vertex {
    Vec2 position{0};
    Vec2 uv{0};
    Pixel color = WhitePixel;
    Vec2 uv2{0}; // a second channel, free for a shader's own use
};

} // namespace engine
