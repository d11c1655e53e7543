/*
 * Draws a line as separate strips, one between each two neighbouring points. `Draw` hands the
 * index of each first point to `DrawStrip`, which lays quads out flat along x, then turns, widens
 * and moves them into the world. `Bounds` reads the points through `WorldPoint` too, so both agree
 * on the space that the positions are in.
 */
#include "engine/render/LineRenderer.h"

#include "engine/render/Batcher.h"
#include "engine/render/Quads.h"
#include "engine/scene/TypeInfo.h"
#include "engine/services/Time.h"

namespace engine {
namespace {

const Registered<LineRenderer> registered;

} // namespace

void LineRenderer::Describe(TypeInfo<LineRenderer>& type) {
    type.Inherit<TintedRenderer>();
    type.Field("sprite", &LineRenderer::sprite);
    type.Field("positions", &LineRenderer::positions);
    type.Field("startWidth", &LineRenderer::startWidth);
    type.Field("endWidth", &LineRenderer::endWidth);
    type.Field("useWorldSpace", &LineRenderer::useWorldSpace);
    type.Field("tiled", &LineRenderer::tiled);
    type.Field("scrollSpeed", &LineRenderer::scrollSpeed);
}

void LineRenderer::SetPosition(std::size_t index, Vec3 position) {
    // Every point added takes the new position: setting point 4 of a line of two makes 2, 3 and 4
    // equal, and the strips between those have no length and are skipped.
    if (index >= positions.size()) positions.resize(index + 1, position);
    positions[index] = position;
}

Vec2 LineRenderer::WorldPoint(std::size_t index) const {
    return useWorldSpace ? positions[index] : object->TransformPoint(positions[index]);
}

// Goes by index, not by distance. It needs at least two points, or it would divide by zero; `Draw`
// makes no strip for fewer.
float LineRenderer::WidthAt(std::size_t index) const {
    return Lerp(startWidth, endWidth, static_cast<float>(index) / static_cast<float>(positions.size() - 1));
}

Rect LineRenderer::Bounds() const {
    if (positions.empty()) return ToWorld({});
    Vec2 low = WorldPoint(0);
    Vec2 high = low;
    for (std::size_t i = 1; i < positions.size(); ++i) {
        low = glm::min(low, WorldPoint(i));
        high = glm::max(high, WorldPoint(i));
    }
    const float margin = std::max(startWidth, endWidth) / 2;
    return Rect::Between(low - margin, high + margin);
}

void LineRenderer::Draw(Batcher& batcher) const {
    for (std::size_t i = 0; i + 1 < positions.size(); ++i) DrawStrip(batcher, i);
}

void LineRenderer::DrawStrip(Batcher& batcher, std::size_t first) const {
    const Vec2 start = WorldPoint(first);
    const Vec2 span = WorldPoint(first + 1) - start;
    const float length = glm::length(span);
    if (length <= 0) return;

    // Laid out along x and one unit wide, then brought to its widths.
    const Rect strip{0, -0.5f, length, 1};
    const Pixel tint = Premultiply(color, additive);
    std::vector<Vertex>& quads = batcher.Scratch();
    if (sprite && tiled) {
        constexpr float shortestTile = 0.25f; // or a line that thins away would need ever more quads
        const float tile = std::max(startWidth, endWidth) * sprite->box.width / sprite->box.height;
        const auto scrolled = static_cast<float>(std::fmod(Time::Now() * scrollSpeed, 1.0));
        AddTiled(quads, *sprite, strip, {std::max(tile, shortestTile), 1}, tint, {-scrolled, 0});
    } else {
        AddQuad(quads, strip, sprite ? sprite->uv : Rect{}, tint);
    }
    const Vec2 along = span / length;
    for (Vertex& vertex : quads) {
        // Here x is still the distance from the start, and y runs from -0.5 to 0.5 across. Halfway
        // between widths 2 and 4 the strip is 3 wide.
        const float width = Lerp(WidthAt(first), WidthAt(first + 1), vertex.position.x / length);
        vertex.position = start + along * vertex.position.x + Vec2(-along.y, along.x) * vertex.position.y * width;
    }
    batcher.Draw(quads, Mat4(1), sprite ? sprite->texture : nullptr, material);
}

} // namespace engine
