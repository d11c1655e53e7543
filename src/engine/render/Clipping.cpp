/*
 * Cuts lists of quads, four vertices each, along straight lines, interpolating positions and
 * texture coordinates so that the picture stays in place. `AddClipped` cuts one quad along one
 * line; `ClipQuads` runs it over a list, and `CutHole` runs it for each side of the hole. The
 * result is quads again, so cuts can follow one another. A list to be cut must hold a multiple of
 * four vertices.
 */
#include "engine/render/Clipping.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <utility>

#include "engine/render/Quads.h"

namespace engine {
namespace {

// The colour comes from `from` unmixed, which fits quads of a single colour.
Vertex Between(const Vertex& from, const Vertex& to, float fraction) {
    const auto mix = [fraction](auto a, auto b) { return a + (b - a) * fraction; };
    return {mix(from.position, to.position), mix(from.uv, to.uv), from.color, mix(from.uv2, to.uv2)};
}

void AddClipped(std::vector<Vertex>& kept, std::span<const Vertex> quad, Vec2 point, Vec2 normal) {
    std::array<Vertex, 8> corners;
    std::size_t count = 0;
    for (std::size_t i = 0; i < quad.size(); ++i) {
        const Vertex& from = quad[i];
        const Vertex& to = quad[(i + 1) % quad.size()];
        const float fromDepth = glm::dot(from.position - point, normal);
        const float toDepth = glm::dot(to.position - point, normal);
        if (fromDepth >= 0) corners.at(count++) = from;
        // Strictly opposite signs only: a corner on the line has depth 0 and is kept as a corner,
        // so it adds no second vertex. Depths 3 and -1 cross at 3 / (3 + 1) = 0.75 of the way.
        if (fromDepth * toDepth < 0) {
            Vertex& crossing = corners.at(count++) = Between(from, to, fromDepth / (fromDepth - toDepth));
            // On a line along an axis exactly, so that both of a rectangle's cut corners are on it alike.
            if (normal.x == 0) crossing.position.y = point.y;
            if (normal.y == 0) crossing.position.x = point.x;
        }
    }
    // A rectangle cut along an axis is still one. Its corners go back in the order that `AddQuad` lays them in, so that
    // it is still known to be upright.
    if (count == 4) {
        std::span<Vertex, 4> rectangle(corners.data(), 4);
        if (!IsUpright(rectangle)) std::ranges::rotate(rectangle, rectangle.begin() + 1);
        // Still not upright, so this undoes the first turn and the corners keep the order they
        // were found in.
        if (!IsUpright(rectangle)) std::ranges::rotate(rectangle, rectangle.end() - 1);
        kept.insert(kept.end(), rectangle.begin(), rectangle.end());
        return;
    }
    // What is left goes back as a fan of quads; a triangle repeats its last corner.
    for (std::size_t i = 1; i + 1 < count; i += 2) {
        // Five corners give 0 1 2 3 and 0 3 4 4; fewer than three enclose nothing and add no quad.
        kept.insert(kept.end(), {corners[0], corners.at(i), corners.at(i + 1), corners.at(std::min(i + 2, count - 1))});
    }
}

} // namespace

Rect BoundsOf(std::span<const Vertex> vertices) {
    Vec2 low = vertices.front().position;
    Vec2 high = low;
    for (const Vertex& vertex : vertices) {
        low = glm::min(low, vertex.position);
        high = glm::max(high, vertex.position);
    }
    return Rect::Between(low, high);
}

float AreaOf(std::span<const Vertex> quads) {
    float area = 0;
    for (std::size_t first = 0; first + 4 <= quads.size(); first += 4) {
        const auto quad = quads.subspan(first, 4);
        float twice = 0;
        for (std::size_t i = 0; i < quad.size(); ++i) {
            const Vec2 from = quad[i].position;
            const Vec2 to = quad[(i + 1) % quad.size()].position;
            // The shoelace sum: a 2 by 3 rectangle gives 12, twice its area. The sign depends on
            // the winding, hence the `abs`.
            twice += from.x * to.y - to.x * from.y;
        }
        area += std::abs(twice) / 2;
    }
    return area;
}

void ClipQuads(std::vector<Vertex>& quads, Vec2 point, Vec2 normal) {
    const auto inside = [&](const Vertex& vertex) { return glm::dot(vertex.position - point, normal) >= 0; };
    if (std::ranges::all_of(quads, inside)) return;
    std::vector<Vertex> kept;
    for (std::size_t first = 0; first < quads.size(); first += 4) {
        AddClipped(kept, std::span{quads}.subspan(first, 4), point, normal);
    }
    quads = std::move(kept);
}

void ClipQuads(std::vector<Vertex>& quads, const Rect& area) {
    for (const Vec2& axis : {Vec2{1, 0}, Vec2{0, 1}}) {
        ClipQuads(quads, area.Min(), axis);
        ClipQuads(quads, area.Max(), -axis);
    }
}

void CutHole(std::vector<Vertex>& quads, const Rect& hole) {
    const std::array<std::pair<Vec2, Vec2>, 4> sides{
        {{hole.Min(), {0, -1}}, {hole.Max(), {0, 1}}, {hole.Min(), {-1, 0}}, {hole.Max(), {1, 0}}}};
    std::vector<Vertex> kept;
    std::vector<Vertex> rest;
    for (std::size_t first = 0; first < quads.size(); first += 4) {
        const auto quad = std::span{quads}.subspan(first, 4);
        if (!BoundsOf(quad).Overlaps(hole)) {
            kept.insert(kept.end(), quad.begin(), quad.end());
            continue;
        }
        rest.assign(quad.begin(), quad.end());
        // The pieces below and above take the quad's whole width, those to the left and right only
        // what remains between, so none overlap. A quad from 0 to 10 both ways with a hole from 4
        // to 6 leaves areas of 40, 40, 8 and 8.
        for (const auto& [point, outward] : sides) {
            for (std::size_t piece = 0; piece < rest.size(); piece += 4) {
                AddClipped(kept, std::span{rest}.subspan(piece, 4), point, outward);
            }
            // After the fourth side `rest` holds only what lies in the hole, and is dropped.
            ClipQuads(rest, point, -outward);
        }
    }
    quads = std::move(kept);
}

} // namespace engine
