/*
 * Builds the quads of sprites and raw textures for the canvas. Both classes choose a picture, fall
 * back to an untextured plain one, premultiply the colour and add quads over their area. The paint
 * they return says whether the picture may be drawn without blending, which takes full alpha, an
 * opaque picture and a large enough area. Filled images are built as sliced ones first and then
 * cut down.
 */
#include "engine/ui/Image.h"

#include "engine/render/Clipping.h"
#include "engine/render/Quads.h"
#include "engine/scene/TypeInfo.h"

namespace engine {
namespace {

const Registered<Image, RawImage> registered;

/// From this area up, not blending an opaque picture is worth a batch of its own.
constexpr float LargeArea = 300 * 300;

const Sprite& PlainSprite() {
    // Its box is 1 by 1, so an image without a sprite that preserves its aspect becomes a square.
    static const Sprite plain{.name = {}, .texture = {}, .uv = {0, 0, 1, 1}, .box = {0, 0, 1, 1}, .border = {}};
    return plain;
}

bool Covers(const Rect& area, Pixel pixel) {
    return pixel.a == WhitePixel.a && area.width * area.height >= LargeArea;
}

DrawList::Paint PaintFor(const Sprite& sprite, const Rect& area, Pixel pixel) {
    const bool covers = Covers(area, pixel);
    return {sprite.texture, {}, covers && sprite.opaque, covers && sprite.opaqueMiddle};
}

Rect FitInside(const Rect& area, Vec2 shape) {
    // The tighter side sets the scale: a 100 by 50 shape in a 200 by 200 area is scaled by 2, to
    // 200 by 100, and centred.
    const Vec2 half = shape * std::min(area.width / shape.x, area.height / shape.y) / 2.0f;
    return Rect::Between(area.Center() - half, area.Center() + half);
}

/// Keeps a fraction of a full turn about `center`, clockwise from the top.
void KeepSector(std::vector<Vertex>& quads, Vec2 center, float fraction) {
    std::vector<Vertex> rightHalf;
    // Cutting along a line can't leave more than half a turn. Beyond that the right half is kept
    // whole and just the left one is cut by the angle: 0.75 keeps the right half and the lower
    // left quarter.
    if (fraction > 0.5f) {
        rightHalf = quads;
        ClipQuads(rightHalf, center, {1, 0});
    }
    ClipQuads(quads, center, {fraction > 0.5f ? -1 : 1, 0});
    ClipQuads(quads, center, DirectionOf(180 - 360 * fraction));
    quads.insert(quads.end(), rightHalf.begin(), rightHalf.end());
}

} // namespace

void Image::Describe(TypeInfo<Image>& info) {
    info.Inherit<Graphic>();
    info.Field("sprite", &Image::sprite);
    info.Field("type", &Image::type);
    info.Field("fillMethod", &Image::fillMethod);
    info.Field("fillAmount", &Image::fillAmount);
    info.Field("pixelScale", &Image::pixelScale);
    info.Field("preserveAspect", &Image::preserveAspect);
    info.Field("additive", &Image::additive);
}

void Image::SetNativeSize() {
    if (sprite) object->Require<RectTransform>()->SetSize(sprite->box.Size());
}

DrawList::Paint Image::AddQuads(std::vector<Vertex>& quads, const Color& shade) const {
    const SpriteRef& chosen = overrideSprite ? overrideSprite : sprite;
    const Sprite& shown = chosen ? *chosen : PlainSprite();
    const Rect area = preserveAspect ? FitInside(Area(), shown.box.Size()) : Area();
    const Pixel pixel = Premultiply(color * shade, additive);
    switch (type) {
        case Kind::Simple: AddQuad(quads, area, shown.uv, pixel); break;
        case Kind::Sliced: AddSliced(quads, shown, area, pixelScale, pixel); break;
        case Kind::Tiled: AddTiled(quads, shown, area, shown.box.Size() * pixelScale, pixel); break;
        case Kind::Filled: AddFilled(quads, shown, area, pixel); break;
    }
    return PaintFor(shown, area, pixel);
}

void Image::AddFilled(std::vector<Vertex>& quads, const Sprite& shown, Rect area, Pixel pixel) const {
    const float amount = Clamp01(fillAmount);
    const bool horizontal = fillMethod == FillMethod::Horizontal;
    Rect filled = area;
    // Filling shrinks from the right or the top, as the rectangle's origin stays put: 0.25 of a
    // bar 200 wide leaves its first 50. A radial fill keeps the full area here.
    if (fillMethod != FillMethod::Radial) (horizontal ? filled.width : filled.height) *= amount;

    // A bar with a border is made shorter rather than cut, which keeps its rounded end.
    const bool hasEnd = (horizontal ? shown.border.right : shown.border.top) > 0;
    // Without an end border the picture is laid out over the full area and the clip below reveals
    // part of it, so it isn't squeezed as the amount falls.
    AddSliced(quads, shown, hasEnd ? filled : area, pixelScale, pixel);
    ClipQuads(quads, filled);
    if (fillMethod == FillMethod::Radial) KeepSector(quads, area.Center(), amount);
}

void RawImage::Describe(TypeInfo<RawImage>& type) {
    type.Inherit<Graphic>();
    type.Field("sprite", &RawImage::sprite);
    type.Field("uvRect", &RawImage::uvRect);
}

DrawList::Paint RawImage::AddQuads(std::vector<Vertex>& quads, const Color& shade) const {
    // A texture takes precedence over the sprite. The plain sprite's uv spans 0 to 1, so uvRect
    // then addresses the whole texture.
    const Sprite& shown = sprite && !texture ? *sprite : PlainSprite();
    // Held to the picture, since its neighbours in the atlas lie beyond.
    const auto toUv = [&](Vec2 corner) { return shown.uv.Min() + glm::clamp(corner, 0.0f, 1.0f) * shown.uv.Size(); };
    const Rect area = Area();
    const Pixel pixel = Premultiply(color * shade);
    AddQuad(quads, area, Rect::Between(toUv(uvRect.Min()), toUv(uvRect.Max())), pixel);
    // A bare texture has no sprite to tell whether it is opaque, so its own flag is used, under
    // the same limits of alpha and area.
    return texture ? DrawList::Paint{texture, {}, texture->opaque && Covers(area, pixel)}
                   : PaintFor(shown, area, pixel);
}

} // namespace engine
