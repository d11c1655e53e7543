#pragma once

#include <chrono>
#include <memory>
#include <string>

#include "engine/core/Math.h"
#include "engine/render/Texture.h"

namespace engine {

/// A typeface: the measures of its characters, in ems, and their pictures. A picture is a distance field, so one
/// small atlas gives sharp letters and outlines at every size. A character the face lacks is shown as "?".
class Font {
public:
    /// How far a picture reaches beyond its letter, in ems. No outline can be wider.
    static constexpr float Reach = 0.1875f;

    struct Picture {
        Rect box; // around the pen, y up; empty for a blank
        Rect uv;
    };

    /// The face that the build chose.
    static Font& Default();

    /// Throws when the file is no font.
    explicit Font(const std::string& path);
    ~Font();

    float Advance(char32_t character) const;
    float Kerning(char32_t left, char32_t right);
    float CapHeight() const;

    /// Drawn into the atlas on first use.
    const Picture& PictureOf(char32_t character);
    /// Draws the pictures of the characters that texts use most, those of ASCII and the ellipsis, one after another
    /// until `until`, so that a screen shown later need not wait for them. Returns whether some are left.
    bool DrawAhead(std::chrono::steady_clock::time_point until);
    const TextureRef& Atlas();
    /// What the text shader needs, as a vertex's second channel, to draw letters fattened by `outline` ems.
    static Vec2 Edge(float outline);

private:
    struct Face;
    std::unique_ptr<Face> face;
};

} // namespace engine
