/*
 * Turns rectangles into quads, four vertices each, appended to the caller's list. `AddQuad` fixes
 * the corner order that `IsUpright` relies on. Slicing and tiling first cut each axis into strips
 * on its own, then pair rows with columns, and `AddCell` turns each pair into a quad. A strip
 * carries both its place and its share of the sprite, so the picture coordinates stay in step with
 * the geometry.
 */
#include "engine/render/Quads.h"

#include <array>
#include <cmath>

namespace engine {
namespace {

/// A stretch along one axis, and the part of the sprite (0 to 1) that it shows.
struct Strip {
    float start;
    float length;
    float from;
    float to;
};

// Empty strips are dropped here, so a sprite without a border, or a tile that ends where it
// starts, costs no vertices.
void AddCell(std::vector<Vertex>& quads, const Rect& uv, const Strip& column, const Strip& row, Pixel color) {
    if (column.length <= 0 || row.length <= 0) return;
    AddQuad(quads, {column.start, row.start, column.length, row.length},
            {uv.x + uv.width * column.from, uv.y + uv.height * row.from, uv.width * (column.to - column.from),
             uv.height * (row.to - row.from)},
            color);
}

// With a length of 100, 40 pixels, borders of 10 and a scale of 1, the strips cover 0 to 10, 10 to
// 90 and 90 to 100, and show 0 to 0.25, 0.25 to 0.75 and 0.75 to 1.
std::array<Strip, 3> Slice(float start, float length, float pixels, float lowBorder, float highBorder, float scale) {
    // Borders that would overlap shrink together until they just fill the length: 10 and 10 over a
    // length of 10 become 5 and 5, and the middle is left empty.
    if ((lowBorder + highBorder) * scale > length && length > 0) scale = length / (lowBorder + highBorder);
    const float low = lowBorder * scale;
    const float high = highBorder * scale;
    const float middleFrom = lowBorder / pixels;
    const float middleTo = 1 - highBorder / pixels;
    return {{{start, low, 0, middleFrom},
             {start + low, length - low - high, middleFrom, middleTo},
             {start + length - high, high, middleTo, 1}}};
}

template <class Visit>
void ForEachTile(float start, float length, float tile, float offset, Visit visit) {
    // The whole part of the offset changes nothing, and a negative one wraps: -0.25 starts at
    // 0.75. Positions from here on are counted in tiles. An offset of 0.25 over two tiles runs
    // from 0.25 to 2.25, which gives strips of 0.75, 1 and 0.25 tiles.
    const float first = offset - std::floor(offset);
    const float last = first + length / tile;
    for (int index = 0; static_cast<float>(index) < last; ++index) {
        const auto whole = static_cast<float>(index);
        const float from = std::max(first, whole);
        const float to = std::min(last, whole + 1);
        visit(Strip{start + (from - first) * tile, (to - from) * tile, from - whole, to - whole});
    }
}

} // namespace

// Corners go lower left, upper left, upper right, lower right. A negative `uv.height` works as
// well, and sprites have one.
void AddQuad(std::vector<Vertex>& quads, const Rect& area, const Rect& uv, Pixel color) {
    const float right = area.x + area.width;
    const float top = area.y + area.height;
    quads.push_back({{area.x, area.y}, {uv.x, uv.y}, color});
    quads.push_back({{area.x, top}, {uv.x, uv.y + uv.height}, color});
    quads.push_back({{right, top}, {uv.x + uv.width, uv.y + uv.height}, color});
    quads.push_back({{right, area.y}, {uv.x + uv.width, uv.y}, color});
}

// The comparison is exact, and a quarter turn fails it too, since the first two corners then no
// longer share their x.
bool IsUpright(std::span<const Vertex> quad) {
    return quad[0].position.x == quad[1].position.x && quad[1].position.y == quad[2].position.y &&
           quad[2].position.x == quad[3].position.x && quad[3].position.y == quad[0].position.y;
}

bool KeepsUpright(const Mat4& transform) {
    // The share of one axis that may leak into the other: 0.1 units over a length of 1000.
    // Mirroring and half turns pass, a quarter turn does not.
    constexpr float across = 1e-4f; // of the scale
    return std::abs(transform[0][1]) <= across * std::abs(transform[0][0]) &&
           std::abs(transform[1][0]) <= across * std::abs(transform[1][1]);
}

void AddShownParts(std::vector<Vertex>& quads, const Sprite& sprite, const Rect& area, Pixel color) {
    if (sprite.parts.empty()) {
        AddQuad(quads, area, sprite.uv, color);
        return;
    }
    const Rect& uv = sprite.uv;
    for (const Rect& part : sprite.parts) {
        AddQuad(quads,
                {area.x + area.width * part.x, area.y + area.height * part.y, area.width * part.width,
                 area.height * part.height},
                {uv.x + uv.width * part.x, uv.y + uv.height * part.y, uv.width * part.width, uv.height * part.height},
                color);
    }
}

void AddSliced(std::vector<Vertex>& quads, const Sprite& sprite, const Rect& area, float unitsPerPixel, Pixel color) {
    if (area.width <= 0 || area.height <= 0) return;
    const SpriteBorder& border = sprite.border;
    const auto columns = Slice(area.x, area.width, sprite.box.width, border.left, border.right, unitsPerPixel);
    for (const Strip& row : Slice(area.y, area.height, sprite.box.height, border.bottom, border.top, unitsPerPixel)) {
        for (const Strip& column : columns) AddCell(quads, sprite.uv, column, row, color);
    }
}

void AddTiled(std::vector<Vertex>& quads, const Sprite& sprite, const Rect& area, Vec2 tileSize, Pixel color,
              Vec2 offset) {
    // `ForEachTile` divides by the tile size.
    if (tileSize.x <= 0 || tileSize.y <= 0) return;
    ForEachTile(area.y, area.height, tileSize.y, offset.y, [&](const Strip& row) {
        ForEachTile(area.x, area.width, tileSize.x, offset.x,
                    [&](const Strip& column) { AddCell(quads, sprite.uv, column, row, color); });
    });
}

} // namespace engine
