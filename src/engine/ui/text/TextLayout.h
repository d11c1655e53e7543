#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"

namespace engine {

class Font;

/// How text is set inside a box.
struct TextFormat {
    float fontSize = 28;
    float minFontSize = 0;       // above 0, the text shrinks down to this size to fit its box
    float letterSpacing = 0.03f; // ems
    float lineHeight = 1.15f;    // ems
    Vec2 alignment{0.5f};        // (0, 0) is the lower left corner
    bool wrap = false;
    bool richText = true; // honours <color=#rrggbb>…</color> and <link=id>…</link>

    bool operator==(const TextFormat&) const = default;
};

/// Text broken into lines and placed, letter by letter.
struct TextLayout {
    struct Letter {
        char32_t character = 0;
        std::optional<Color> color; // from a tag
        int link = -1;              // index into `links`
        Rect cell = {};             // as wide as the letter's advance and as tall as its line
    };

    /// A box without a width neither wraps nor shrinks its text.
    static TextLayout Arrange(Font& font, std::string_view text, const TextFormat& format, const Rect& box);

    /// The id of the link at a point.
    std::optional<std::string> LinkAt(Vec2 point) const;

    std::vector<Letter> letters;
    std::vector<std::string> links;
    float fontSize = 0; // after shrinking
    Vec2 size{0};       // of all the lines together
    Vec2 end{0};        // where a next letter would go, halfway up its line
};

} // namespace engine
