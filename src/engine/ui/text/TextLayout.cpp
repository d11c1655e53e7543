/*
 * Turns marked-up text into placed letters in four steps: the markup is read into letters, their
 * advances are measured in ems, lines are broken at a font size that may shrink, and each letter
 * gets its cell in the box. A cell's width holds ems until the last step and box units after it.
 * Lines are spans into the layout's own letters, so that vector must not grow or shrink once lines
 * are broken.
 */
#include "engine/ui/text/TextLayout.h"

#include <algorithm>
#include <limits>
#include <span>

#include "engine/resources/Codec.h"
#include "engine/ui/text/Font.h"
#include "engine/ui/text/Utf8.h"

namespace engine {
namespace {

using Letter = TextLayout::Letter;

/// Turns text into letters, keeping track of the tags that are open. What is no known tag stays as it is written.
class MarkupReader {
public:
    explicit MarkupReader(TextLayout& target) : layout(target) {}

    void Read(std::u32string_view text, bool richText) {
        while (!text.empty()) {
            const std::size_t close = richText && text[0] == U'<' ? text.find(U'>') : std::u32string_view::npos;
            // A failed tag costs only its opening bracket, which becomes a letter, and reading
            // goes on right behind it. So in "<3 <color=#ff0000>" the colour tag still works.
            if (close != std::u32string_view::npos && ApplyTag(EncodeUtf8(text.substr(1, close - 1)))) {
                text.remove_prefix(close + 1);
                continue;
            }
            // Other control characters are dropped, so a carriage return before a line feed leaves
            // one break.
            if (text[0] >= U' ' || text[0] == U'\n') {
                layout.letters.push_back({text[0], colors.empty() ? std::nullopt : std::optional{colors.back()}, link});
            }
            text.remove_prefix(1);
        }
    }

private:
    bool ApplyTag(std::string_view tag) {
        // Without an equals sign, npos + 1 wraps to 0 and this is the whole tag, which the
        // branches for closing tags ignore.
        const std::string_view value = tag.substr(tag.find('=') + 1);
        if (tag.starts_with("color=")) {
            const std::optional<Color> color = ParseColor(value);
            if (!color) return false;
            colors.push_back(*color);
        } else if (tag == "/color") {
            // Colours nest, so closing one brings back the one around it. A closing tag with
            // nothing open is swallowed. Links do not nest: a new one replaces the last, and
            // closing it leaves none.
            if (!colors.empty()) colors.pop_back();
        } else if (tag.starts_with("link=")) {
            link = static_cast<int>(layout.links.size());
            std::erase(layout.links.emplace_back(value), '"');
        } else if (tag == "/link") {
            link = -1;
        } else {
            return false;
        }
        return true;
    }

    TextLayout& layout;
    std::vector<Color> colors;
    int link = -1;
};

struct Line {
    std::span<Letter> letters;
    float width = 0; // ems, without the space or line feed that it broke at
};

/// The longest start of `letters` that makes one line. Each cell's width holds its advance in ems.
Line FirstLine(std::span<Letter> letters, float maxWidth) {
    std::optional<Line> upToSpace;
    float width = 0;
    for (std::size_t i = 0; i < letters.size(); ++i) {
        const Letter& letter = letters[i];
        if (letter.character == U'\n') return {letters.first(i + 1), width};
        if (letter.character == U' ') {
            // The space belongs to this line but is left out of its width. With advances of 1 and
            // a maximum of 5, "to be or" gives "to be " with width 5, then "or".
            upToSpace = {letters.first(i + 1), width};
        } else if (i > 0 && width + letter.cell.width > maxWidth) {
            return upToSpace.value_or(Line{letters.first(i), width});
        }
        width += letter.cell.width;
    }
    return {letters, width};
}

std::vector<Line> BreakLines(std::span<Letter> letters, float maxWidth) {
    std::vector<Line> lines;
    // Runs once even for empty text, as FitLines needs a line to measure. A line feed at the very
    // end opens no further line.
    do {
        lines.push_back(FirstLine(letters, maxWidth));
        letters = letters.subspan(lines.back().letters.size());
    } while (!letters.empty());
    return lines;
}

void MeasureAdvances(Font& font, std::span<Letter> letters, float letterSpacing) {
    for (std::size_t i = 0; i < letters.size(); ++i) {
        const char32_t character = letters[i].character;
        if (character == U'\n') continue;
        // The kerning with the next letter is added to the left one's advance.
        const float kerning = i + 1 < letters.size() ? font.Kerning(character, letters[i + 1].character) : 0;
        letters[i].cell.width = font.Advance(character) + kerning + letterSpacing;
    }
}

/// Breaks the letters into lines at the largest size that fits the box, and records that size.
std::vector<Line> FitLines(TextLayout& layout, const TextFormat& format, const Rect& box) {
    constexpr float shrinkStep = 0.96f;
    constexpr float slack = 0.01f; // lets text fit a box that was sized to it
    const bool wraps = format.wrap && box.width > 0;
    const bool shrinks = format.minFontSize > 0 && box.width > 0;
    layout.fontSize = format.fontSize;
    while (true) {
        // The limit is in ems, so it grows as the font shrinks: a box 280 wide holds about 10 ems
        // at size 28 and 10.4 at 26.88. Advances need no new measuring.
        const float maxWidth = wraps ? (box.width + slack) / layout.fontSize : std::numeric_limits<float>::max();
        std::vector<Line> lines = BreakLines(layout.letters, maxWidth);
        const float widest = std::ranges::max(lines, {}, &Line::width).width;
        layout.size = Vec2{widest, static_cast<float>(lines.size()) * format.lineHeight} * layout.fontSize;
        // A single line is judged by its width alone, even if it is taller than the box.
        const bool fits = layout.size.x <= box.width + slack && (lines.size() == 1 || layout.size.y <= box.height);
        if (fits || !shrinks || layout.fontSize <= format.minFontSize) return lines;
        layout.fontSize = std::max(layout.fontSize * shrinkStep, format.minFontSize);
    }
}

} // namespace

TextLayout TextLayout::Arrange(Font& font, std::string_view text, const TextFormat& format, const Rect& box) {
    TextLayout layout;
    MarkupReader(layout).Read(DecodeUtf8(text), format.richText);
    MeasureAdvances(font, layout.letters, format.letterSpacing);
    const std::vector<Line> lines = FitLines(layout, format, box);

    const float lineHeight = format.lineHeight * layout.fontSize;
    // Starts at the top of the text. Two lines of 32.2 centred in a box 100 high start at 35.6 *
    // 0.5 + 64.4 = 82.2 above its lower edge.
    Vec2 pen{0, box.y + (box.height - layout.size.y) * format.alignment.y + layout.size.y};
    for (const Line& line : lines) {
        pen = {box.x + (box.width - line.width * layout.fontSize) * format.alignment.x, pen.y - lineHeight};
        for (Letter& letter : line.letters) {
            letter.cell = {pen.x, pen.y, letter.cell.width * layout.fontSize, lineHeight};
            pen.x += letter.cell.width;
        }
    }
    // The pen stands at the bottom of the last line, which exists even for empty text, so a caret
    // has a place there.
    layout.end = {pen.x, pen.y + lineHeight / 2};
    return layout;
}

std::optional<std::string> TextLayout::LinkAt(Vec2 point) const {
    for (const Letter& letter : letters) {
        if (letter.link >= 0 && letter.cell.Contains(point)) return links[letter.link];
    }
    return std::nullopt;
}

} // namespace engine
