#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"
#include "engine/render/Texture.h"
#include "engine/resources/Codec.h"

namespace engine {

/// Art is drawn in pixels of the 720 x 1280 reference screen, which shows 45 world units from top to bottom.
inline constexpr float PixelsPerUnit = 1280.0f / 45.0f;

/// The edges of a sprite that keep their thickness when it is stretched, in reference pixels.
struct SpriteBorder {
    float left = 0;
    float top = 0;
    float right = 0;
    float bottom = 0;
};

/// A named piece of an atlas page.
struct Sprite {
    std::string name;
    TextureRef texture;
    Rect uv;  // (x, y) is the lower left corner; pages are stored top down, so the height is negative
    Rect box; // in reference pixels around the pivot, y up
    SpriteBorder border;
    bool opaque = false;       // covers all of its box, and so needs no blending
    bool opaqueMiddle = false; // covers all that lies within its border
    std::vector<Rect> parts;   // where anything of it shows, as shares of its box (y up); none when that is all of it
};

using SpriteRef = std::shared_ptr<const Sprite>;

/// The baked sprite "atlas/id", or none.
SpriteRef FindSprite(std::string_view name);

/// In content a sprite is its name, and `false` is none.
template <>
struct Codec<SpriteRef> {
    static SpriteRef Read(const Value& value, Reader& reader);
};

} // namespace engine
