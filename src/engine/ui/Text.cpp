/*
 * Arranges text into letters and turns each visible one into textured quads. The arrangement is
 * cached and redone when the text, format or box differs from those it was made from; drawing and
 * link lookup both go through it. AddQuads appends whole layers from back to front, so the outline
 * of one letter does not cover the face of its neighbour.
 */
#include "engine/ui/Text.h"

#include "engine/render/Quads.h"
#include "engine/scene/TypeInfo.h"
#include "engine/scene/World.h"
#include "engine/ui/text/Font.h"

namespace engine {
namespace {

const Registered<Text> registered;

/// The one material of all text, so that it shares batches.
struct TextMaterial {
    MaterialRef material = Material::Create("UI/Text");
};

/// Adds a character fattened by `outline` ems, with its pen at `pen`.
void AddLetter(std::vector<Vertex>& quads, char32_t character, Vec2 pen, float fontSize, float outline, Pixel pixel) {
    const Font::Picture& picture = Font::Default().PictureOf(character);
    if (picture.box.width <= 0) return;

    // The picture has room for the widest outline; only what this one needs, and a soft edge, is drawn.
    constexpr float softEdge = 0.04f;
    const Vec2 spare{std::max(Font::Reach - outline - softEdge, 0.0f)};
    // The same trim in atlas units, so quad and texture shrink together and the letter keeps its
    // scale.
    const Vec2 spareUv = spare * picture.uv.Size() / picture.box.Size();
    AddQuad(quads,
            Rect::Between(pen + (picture.box.Min() + spare) * fontSize, pen + (picture.box.Max() - spare) * fontSize),
            Rect::Between(picture.uv.Min() + spareUv, picture.uv.Max() - spareUv), pixel);
    // The edge travels with the vertices rather than the material, so letters with different
    // outlines can share a batch.
    for (Vertex& vertex : std::span{quads}.last(4)) vertex.uv2 = Font::Edge(outline);
}

} // namespace

void Text::Describe(TypeInfo<Text>& type) {
    type.Inherit<Graphic>();
    type.Field("text", &Text::text);
    type.Field("fontSize", &Text::fontSize);
    type.Field("minFontSize", &Text::minFontSize);
    type.Field("letterSpacing", &Text::letterSpacing);
    type.Field("lineHeight", &Text::lineHeight);
    type.Field("alignment", &Text::alignment);
    type.Field("wrap", &Text::wrap);
    type.Field("richText", &Text::richText);
    type.Field("outlineColor", &Text::outlineColor);
    type.Field("outlineWidth", &Text::outlineWidth);
    type.Field("dropDistance", &Text::dropDistance);
}

const TextLayout& Text::Layout() const {
    const TextFormat& format = *this;
    const Rect box = Area();
    // Anything that affects the arrangement must be part of this test, or a change to it leaves
    // the old layout in place. The returned reference is to the cache, so a later call may
    // overwrite what it shows.
    if (!source || source->text != text || source->format != format || source->box != box) {
        source = {text, format, box};
        layout = TextLayout::Arrange(Font::Default(), text, format, box);
    }
    return layout;
}

std::optional<std::string> Text::LinkAt(Vec2 screenPoint) const {
    return Layout().LinkAt(object->Require<RectTransform>()->ScreenToLocal(screenPoint));
}

DrawList::Paint Text::AddQuads(std::vector<Vertex>& quads, const Color& shade) const {
    // This call also brings the layout member up to date, which the code below reads directly.
    const float size = Layout().fontSize;
    const float halfCap = Font::Default().CapHeight() * size / 2; // capitals sit in the middle of their line
    const auto addLayer = [&](float outline, float drop, auto colorOf) {
        const auto add = [&](char32_t character, Vec2 at, const std::optional<Color>& tagged) {
            AddLetter(quads, character, at - Vec2{0, halfCap + drop * size}, size, outline,
                      Premultiply(colorOf(tagged) * shade));
        };
        for (const TextLayout::Letter& letter : layout.letters) {
            if (letter.character != U'\n') add(letter.character, {letter.cell.x, letter.cell.Center().y}, letter.color);
        }
        // The caret is not part of the text, so showing it shifts no letters.
        if (showCaret) add(U'|', layout.end, {});
    };

    if (outlineWidth > 0) {
        constexpr float widest = Font::Reach * 0.9f;
        // Scaled by the text's own alpha, so an outline at 0.5 on text at 0.5 is drawn at 0.25 and
        // both fade together.
        const auto ink = [this](const auto&) { return outlineColor.WithAlpha(outlineColor.a * color.a); };
        if (dropDistance != 0) addLayer(std::min(outlineWidth, widest), dropDistance, ink);
        addLayer(std::min(outlineWidth, widest), 0, ink);
    }
    addLayer(0, 0, [this](const auto& tagged) { return tagged ? tagged->WithAlpha(tagged->a * color.a) : color; });
    return {Font::Default().Atlas(), World::Current().Use<TextMaterial>().material};
}

} // namespace engine
