/*
 * Measures characters through HarfBuzz and draws them through FreeType, both reading the same font
 * file. A drawn letter becomes a distance field, which is written into an area of one atlas
 * texture. Kerning and pictures are worked out on first request and then kept in maps, so asking
 * again costs a lookup. Areas of the atlas are handed out and not taken back, so the atlas only
 * fills up.
 */
#include "engine/ui/text/Font.h"

#include <array>
#include <map>
#include <optional>
#include <string_view>
#include <utility>

#include <freetype/freetype.h>
#include <hb.h>

#include "engine/core/Log.h"
#include "engine/ui/text/DistanceField.h"

namespace engine {
namespace {

constexpr int TexelsPerEm = 64;
// 0.1875 ems of 64 texels make exactly 12, so the cast drops nothing. Keep the product whole, as
// Edge works from the uncut Reach.
constexpr int ReachTexels = static_cast<int>(Font::Reach * TexelsPerEm);
constexpr std::u32string_view Common =
    U" !\"#$%&'()*+,-./0123456789:;<=>?@ABCDEFGHIJKLMNOPQRSTUVWXYZ[\\]^_`"
    U"abcdefghijklmnopqrstuvwxyz{|}~\u2026";
constexpr int AtlasWidth = 2048;
constexpr int AtlasHeight = 512; // all the game's texts together take less than 300 rows

template <auto release>
struct Releaser {
    void operator()(auto* resource) const { release(resource); }
};

/// Owns an object of a C library.
template <class T, auto release>
using Owned = std::unique_ptr<T, Releaser<release>>;

/// Hands out areas of the atlas, row by row.
class Shelves {
public:
    // Fills a row from the left and starts the next one below the tallest area so far. A letter of
    // 30 x 45 texels takes 54 x 69 with its margins. Gives nothing once the rows are used up.
    std::optional<PixelRect> Take(int width, int height) {
        if (x + width > AtlasWidth) {
            x = 0;
            y = nextY;
        }
        if (y + height > AtlasHeight) return std::nullopt;
        nextY = std::max(nextY, y + height);
        return PixelRect{std::exchange(x, x + width), y, width, height};
    }

private:
    int x = 0;
    int y = 0;
    int nextY = 0;
};

} // namespace

struct Font::Face {
    hb_codepoint_t GlyphOf(char32_t character) const {
        hb_codepoint_t glyph = 0;
        if (hb_font_get_nominal_glyph(measures.get(), character, &glyph) == 0) {
            // If the face lacks the question mark too, glyph 0 remains, the font's own sign for a
            // missing character.
            hb_font_get_nominal_glyph(measures.get(), U'?', &glyph);
        }
        return glyph;
    }

    float Ems(hb_position_t fontUnits) const {
        return static_cast<float>(fontUnits) / static_cast<float>(outlines->units_per_EM);
    }

    Picture Draw(hb_codepoint_t glyph, Texture& texture) {
        // FreeType reuses this slot for each glyph it loads, so the bitmap must be read before the
        // next load.
        FT_GlyphSlot slot = outlines->glyph;
        if (FT_Load_Glyph(outlines.get(), glyph, FT_LOAD_NO_HINTING | FT_LOAD_RENDER) != 0 || slot->bitmap.width == 0) {
            return {};
        }
        const FT_Bitmap& drawn = slot->bitmap;
        const Coverage letter{{drawn.buffer, static_cast<std::size_t>(drawn.pitch) * drawn.rows},
                              static_cast<int>(drawn.width),
                              static_cast<int>(drawn.rows),
                              drawn.pitch};
        const auto area = shelves.Take(letter.width + (2 * ReachTexels), letter.height + (2 * ReachTexels));
        if (!area) return {};

        const std::vector<std::uint8_t> distances = DistanceField(letter, ReachTexels);
        Bitmap field(area->width, area->height);
        for (int y = 0; y < field.height; ++y) {
            for (int x = 0; x < field.width; ++x)
                field.At(x, field.height - 1 - y).a = distances[(y * field.width) + x];
        }
        texture.Write(*area, field.pixels);

        const auto scaled = [&](Vec2 corner, Vec2 unit) {
            return Rect::Between(corner / unit, (corner + Vec2{area->width, area->height}) / unit);
        };
        // The lower left corner of the widened picture, in texels from the pen. With left 3, top
        // 45 and an area 69 high, it is (3 - 12, 45 + 12 - 69) = (-9, -12).
        const Vec2 corner{slot->bitmap_left - ReachTexels, slot->bitmap_top + ReachTexels - area->height};
        return {scaled(corner, Vec2{TexelsPerEm}), scaled({area->x, area->y}, {AtlasWidth, AtlasHeight})};
    }

    // Must stay declared before the outlines: members are destroyed in reverse order, and a face
    // has to be released before its library.
    Owned<FT_LibraryRec_, FT_Done_FreeType> library;
    Owned<FT_FaceRec, FT_Done_Face> outlines;
    Owned<hb_font_t, hb_font_destroy> measures;
    std::map<std::pair<char32_t, char32_t>, float> kerning;
    // Keyed by glyph, so characters that fall back to the question mark share one picture. A map
    // also keeps references to its pictures valid as it grows.
    std::map<hb_codepoint_t, Picture> pictures;
    TextureRef atlas;
    Shelves shelves;
    std::size_t drawnAhead = 0; // of `Common`
};

Font& Font::Default() {
    static Font font(QUILLO_FONT);
    return font;
}

Font::Font(const std::string& path) : face(std::make_unique<Face>()) {
    FT_Library library = nullptr;
    FT_Init_FreeType(&library);
    // Owned before the file is opened, so that a failure there still releases the library.
    face->library.reset(library);
    FT_Face outlines = nullptr;
    if (FT_New_Face(library, path.c_str(), 0, &outlines) != 0) Fail("cannot read the font {}", path);
    face->outlines.reset(outlines);
    FT_Set_Pixel_Sizes(outlines, 0, TexelsPerEm);

    // The font keeps its own references to these two, so they can be let go when the constructor
    // ends.
    const Owned<hb_blob_t, hb_blob_destroy> file(hb_blob_create_from_file(path.c_str()));
    const Owned<hb_face_t, hb_face_destroy> tables(hb_face_create(file.get(), 0));
    face->measures.reset(hb_font_create(tables.get()));
}

Font::~Font() = default;

float Font::Advance(char32_t character) const {
    return face->Ems(hb_font_get_glyph_h_advance(face->measures.get(), face->GlyphOf(character)));
}

float Font::Kerning(char32_t left, char32_t right) {
    const auto [known, added] = face->kerning.try_emplace({left, right}, 0.0f);
    if (!added) return known->second;

    const std::array<std::uint32_t, 2> pair = {left, right};
    const Owned<hb_buffer_t, hb_buffer_destroy> buffer(hb_buffer_create());
    hb_buffer_add_utf32(buffer.get(), pair.data(), pair.size(), 0, pair.size());
    hb_buffer_guess_segment_properties(buffer.get());
    hb_shape(face->measures.get(), buffer.get(), nullptr, 0);
    // Shaping may have joined the pair or swapped a letter for another; then its spacing says nothing about them.
    unsigned count = 0;
    const hb_glyph_info_t* glyphs = hb_buffer_get_glyph_infos(buffer.get(), &count);
    if (count == pair.size() && glyphs->codepoint == face->GlyphOf(left)) {
        known->second = face->Ems(hb_buffer_get_glyph_positions(buffer.get(), nullptr)->x_advance) - Advance(left);
    }
    return known->second;
}

float Font::CapHeight() const {
    hb_glyph_extents_t extents{};
    hb_font_get_glyph_extents(face->measures.get(), face->GlyphOf(U'H'), &extents);
    return face->Ems(extents.y_bearing);
}

const Font::Picture& Font::PictureOf(char32_t character) {
    const auto [picture, added] = face->pictures.try_emplace(face->GlyphOf(character));
    if (added) picture->second = face->Draw(picture->first, *Atlas());
    return picture->second;
}

// The clock is read before each character, so the last one drawn may run past the limit. The next
// call goes on from there.
bool Font::DrawAhead(std::chrono::steady_clock::time_point until) {
    for (; face->drawnAhead < Common.size(); ++face->drawnAhead) {
        if (std::chrono::steady_clock::now() >= until) return true;
        PictureOf(Common[face->drawnAhead]);
    }
    return false;
}

// The field spans two reaches, so an outline of 0.105 ems lowers the threshold from 0.5 to 0.5 -
// 0.105 / 0.375 = 0.22. The second value, 1/24, is the field's change over one texel.
Vec2 Font::Edge(float outline) {
    return {0.5f - outline / (2 * Reach), 1 / (2 * Reach * TexelsPerEm)};
}

const TextureRef& Font::Atlas() {
    if (!face->atlas) face->atlas = Texture::FromBitmap({AtlasWidth, AtlasHeight});
    return face->atlas;
}

} // namespace engine
