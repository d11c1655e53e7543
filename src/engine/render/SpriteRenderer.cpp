/*
 * Turns a sprite into quads in the batcher's scratch list and submits them with a tint, texture
 * and transform. Area gives the unflipped rectangle in the object's own space. Bounds mirrors that
 * rectangle, while Draw leaves it alone and mirrors the transform's x and y axes.
 */
#include "engine/render/SpriteRenderer.h"

#include "engine/render/Batcher.h"
#include "engine/render/Quads.h"
#include "engine/scene/TypeInfo.h"

namespace engine {
namespace {

const Registered<SpriteRenderer> registered;

} // namespace

void SpriteRenderer::Describe(TypeInfo<SpriteRenderer>& type) {
    type.Inherit<TintedRenderer>();
    type.Field("sprite", &SpriteRenderer::sprite);
    type.Field("flipX", &SpriteRenderer::flipX);
    type.Field("flipY", &SpriteRenderer::flipY);
    type.Field("drawMode", &SpriteRenderer::drawMode);
    type.Field("size", &SpriteRenderer::size);
}

Rect SpriteRenderer::Area() const {
    if (!sprite) return {};
    const Rect& box = sprite->box;
    // Dividing by the box's size makes the area exactly `size` units: a box 32 wide with a size of
    // 4 is scaled by 1/8.
    const Vec2 scale = drawMode == SpriteDrawMode::Simple ? Vec2(1 / PixelsPerUnit) : size / box.Size();
    return Rect::Between(box.Min() * scale, box.Max() * scale);
}

Rect SpriteRenderer::Bounds() const {
    const Rect area = Area();
    return ToWorld(Rect::Between(area.Min() * Flip(), area.Max() * Flip()));
}

void SpriteRenderer::Draw(Batcher& batcher) const {
    if (!sprite || color.a <= 0) return;
    const Pixel tint = Premultiply(color, additive);
    const Vec2 offset = material ? material->mainTextureOffset : Vec2(0);
    Mat4 transform = object->LocalToWorld();
    transform[0] *= Flip().x;
    transform[1] *= Flip().y;
    std::vector<Vertex>& quads = batcher.Scratch();
    if (drawMode == SpriteDrawMode::Sliced) {
        AddSliced(quads, *sprite, Area(), 1 / PixelsPerUnit, tint);
    } else if (drawMode == SpriteDrawMode::Tiled || offset != Vec2(0)) {
        // A simple sprite with a material offset also comes here; its area is then exactly one
        // tile.
        AddTiled(quads, *sprite, Area(), sprite->box.Size() / PixelsPerUnit, tint, offset);
    } else if (KeepsUpright(transform)) {
        AddShownParts(quads, *sprite, Area(), tint);
    } else {
        AddQuad(quads, Area(), sprite->uv, tint);
    }
    // An additive tint has alpha 0, so it never counts as opaque.
    batcher.Draw(quads, transform, sprite->texture, material, sprite->opaque && tint.a == WhitePixel.a && !material);
}

} // namespace engine
