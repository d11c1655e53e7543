/*
 * Checks the path from UTF-8 text to letters on the screen: decoding, laying out, styling, and
 * drawing the letters as distance fields. Most layout tests go through Arrange() with the default
 * font and turn the result back into a string with Lines(), so that line breaks can be compared as
 * text. Widths are measured from other layouts where possible, which keeps those tests independent
 * of the font's exact metrics. The distance field is compared with shapes whose true distance can
 * be computed.
 */
#include <algorithm>
#include <chrono>
#include <cmath>
#include <functional>
#include <string_view>
#include <vector>

#include <gtest/gtest.h>

#include "engine/ui/text/DistanceField.h"
#include "engine/ui/text/Font.h"
#include "engine/ui/text/TextLayout.h"
#include "engine/ui/text/Utf8.h"

namespace engine {
namespace {

TextLayout Arrange(std::string_view text, const TextFormat& format = {}, const Rect& box = {}) {
    return TextLayout::Arrange(Font::Default(), text, format, box);
}

/// The letters, with a bar wherever a new line starts.
std::string Lines(const TextLayout& layout) {
    std::u32string lines;
    for (std::size_t i = 0; i < layout.letters.size(); ++i) {
        // Letters of one line share the y of their cells, so a change of y marks a new line.
        // Spaces and line feeds are letters too, which is why an empty line still shows up as
        // "|\n".
        if (i > 0 && layout.letters[i].cell.y != layout.letters[i - 1].cell.y) lines += U'|';
        lines += layout.letters[i].character;
    }
    return EncodeUtf8(lines);
}

TEST(Text, MalformedUtf8AndMissingLettersAreHarmless) {
    EXPECT_EQ(EncodeUtf8(DecodeUtf8("aé€😀")), "aé€😀");
    // Each malformed byte becomes one replacement character: the stray 80, both bytes of the
    // overlong C0 AF, and both bytes of the cut-off E2 82.
    EXPECT_EQ(DecodeUtf8("\x80z\xC0\xAF\xE2\x82"), U"\uFFFDz\uFFFD\uFFFD\uFFFD\uFFFD");
    EXPECT_EQ(Arrange("😀").size, Arrange("?").size);
}

TEST(Text, WrapsAtSpacesAndBreaksAWordOnlyWhenItMust) {
    // The box is exactly as wide as two words and their space. The space after the second word may
    // hang over the edge, so it stays on the first line. A seventh M does not fit, because it is
    // wider than the space it would replace.
    const Rect box{0, 0, Arrange("MMM MMM").size.x, 500};
    EXPECT_EQ(Lines(Arrange("MMM MMM MMM\n\nM", {.wrap = true}, box)), "MMM MMM |MMM\n|\n|M");
    EXPECT_EQ(Lines(Arrange("MMMMMMMM", {.wrap = true}, box)), "MMMMMM|MM");
    EXPECT_EQ(Lines(Arrange("MMM MMM MMM", {}, box)), "MMM MMM MMM");
}

TEST(Text, ShrinksToFitDownToItsMinimumAndAligns) {
    // Alignment {1, 1} is the right and upper end of the box, so the last letter's cell must end
    // at 200 and 80.
    const TextFormat format{.fontSize = 60, .minFontSize = 20, .alignment = {1, 1}};
    const Rect box{0, 0, 200, 80};
    const TextLayout fitted = Arrange("UPGRADES", format, box);
    EXPECT_NEAR(fitted.size.x, 195, 5);
    EXPECT_NEAR(fitted.letters.back().cell.Max().x, 200, 0.01f);
    EXPECT_NEAR(fitted.letters.back().cell.Max().y, 80, 0.01f);
    EXPECT_EQ(Arrange("OK", format, box).fontSize, 60);
    // A hundred letters cannot fit, so shrinking stops at the minimum and the text overflows.
    EXPECT_EQ(Arrange(std::string(100, 'M'), format, box).fontSize, 20);
}

TEST(Text, KnownTagsStyleTheLettersAndEverythingElseIsShownAsWritten) {
    // A closing tag returns to the colour around it: a is blue, b red, c blue again, and d has no
    // colour of its own. A tag with a bad value or an unknown name stays in the text.
    const TextLayout layout = Arrange("<color=#0000ff>a<color=#ff0000>b</color>c</color>d<b><color=no> <");
    EXPECT_EQ(Lines(layout), "abcd<b><color=no> <");
    EXPECT_EQ(layout.letters[1].color, (Color{1, 0, 0}));
    EXPECT_EQ(layout.letters[2].color, (Color{0, 0, 1}));
    EXPECT_EQ(layout.letters[3].color, std::nullopt);
    EXPECT_EQ(Lines(Arrange("<color=#0000ff>a", {.richText = false})), "<color=#0000ff>a");
}

TEST(Text, TheCommonLettersAreDrawnAheadUntilTimeRunsOut) {
    Font& font = Font::Default();
    const auto now = std::chrono::steady_clock::now();
    EXPECT_TRUE(font.DrawAhead(now - std::chrono::seconds(1))); // no time: nothing drawn, the rest still to come
    EXPECT_FALSE(font.DrawAhead(now + std::chrono::minutes(1)));
    // The atlas is copied before the letters are asked for. Were one of them missing, drawing it
    // now would change the pixels and the later comparison would fail.
    const std::vector<Pixel> ahead = font.Atlas()->Pixels().pixels;
    for (const char32_t letter : std::u32string_view(U"QuilloPlane~{x}\u2026")) {
        EXPECT_GT(font.PictureOf(letter).box.width, 0);
    }
    EXPECT_EQ(font.Atlas()->Pixels().pixels, ahead); // all of them were there already
    // With nothing left to draw, the answer is false even when the deadline has passed.
    EXPECT_FALSE(font.DrawAhead(now - std::chrono::seconds(1)));
}

TEST(Text, ALettersFieldIsItsDistanceFromTheEdgeWithinTwoFifthsOfATexel) {
    constexpr int Side = 30;
    constexpr int Reach = 6;
    constexpr int Wide = Side + (2 * Reach); // the field's side
    // How far the point (x, y) of the picture, in texels from its top left corner, lies inside the shape.
    struct Shape {
        const char* name;
        std::function<float(float, float)> inward;
    };
    const std::vector<Shape> shapes = {
        {"disc", [](float x, float y) { return 9.3f - std::hypot(x - 15.2f, y - 14.7f); }},
        {"box",
         [](float x, float y) {
             // How far the point lies beyond the box's sides on each axis, negative within them.
             const float outX = std::abs(x - 14.6f) - 8.3f;
             const float outY = std::abs(y - 15.1f) - 5.7f;
             // Outside, the distance is the hypotenuse of the positive parts: 3 and 4 beyond the
             // sides give -5. Inside, the nearer side counts: at the centre the parts are -8.3 and
             // -5.7, which gives 5.7.
             return -std::hypot(std::max(outX, 0.0f), std::max(outY, 0.0f)) - std::min(std::max(outX, outY), 0.0f);
         }},
        {"nothing", [](float, float) { return -100.0f; }},
    };
    for (const Shape& shape : shapes) {
        SCOPED_TRACE(shape.name);
        std::vector<std::uint8_t> coverage(Side * Side);
        constexpr int Samples = 16; // a side, in each texel
        constexpr float Step = 1.0f / Samples;
        for (int y = 0; y < Side; ++y) {
            for (int x = 0; x < Side; ++x) {
                int inside = 0;
                // Samples sit at the centres of a 16 by 16 grid. The step is a power of two, so
                // adding it up is exact and the loop runs 16 times.
                for (float sampleY = y + (Step / 2); sampleY < y + 1; sampleY += Step) {
                    for (float sampleX = x + (Step / 2); sampleX < x + 1; sampleX += Step) {
                        inside += shape.inward(sampleX, sampleY) > 0;
                    }
                }
                // The share of samples inside, scaled to a byte: 128 of 256 gives 127.5, which
                // rounds to 128.
                coverage[(y * Side) + x] =
                    static_cast<std::uint8_t>(std::lround(255.0f * inside / (Samples * Samples)));
            }
        }
        const std::vector<std::uint8_t> field = DistanceField({coverage, Side, Side, Side}, Reach);
        ASSERT_EQ(field.size(), static_cast<std::size_t>(Wide * Wide));

        float worst = 0;
        for (int y = 0; y < Wide; ++y) {
            for (int x = 0; x < Wide; ++x) {
                // The field has a margin of Reach texels around the picture, so its texel 6 is the
                // picture's texel 0, whose centre is at 0.5.
                const float inward = shape.inward(x - Reach + 0.5f, y - Reach + 0.5f);
                // The edge is 128 and a texel of distance is 128 / 6, about 21.3 levels. Three
                // texels inside give 192; six give 256, held at 255. The empty shape is far below
                // 0 and so expects 0 everywhere.
                const float expected = std::clamp(128 + (inward * 128 / Reach), 0.0f, 255.0f);
                worst = std::max(worst, std::abs(field[(y * Wide) + x] - expected));
            }
        }
        // Two fifths of a texel are about 8.5 levels.
        EXPECT_LT(worst, 0.4f * 128 / Reach); // levels
    }
}

TEST(Text, PairsAreKerned) {
    EXPECT_LT(Arrange("AV").size.x, Arrange("A").size.x + Arrange("V").size.x - 1);
}

} // namespace
} // namespace engine
