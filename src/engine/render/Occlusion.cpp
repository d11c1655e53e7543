#include "engine/render/Occlusion.h"

#include <algorithm>
#include <cmath>

#include <glm/matrix.hpp>

#include "engine/render/Clipping.h"
#include "engine/render/Quads.h"

namespace engine {
namespace {

constexpr float SmallestCover = 0.4f; // a tenth of the target
constexpr float Overlap = 0.0005f;    // left under a cover's edges, so that rounding opens no crack
constexpr float Abutting = 1e-4f;     // how far apart the edges of two covers that meet may be
constexpr float Beyond = 1000;        // where a cover that reaches an edge of the target ends

Rect Transformed(const Rect& area, const Mat4& transform) {
    const Vec2 one = transform * Vec4{area.Min(), 0, 1};
    const Vec2 other = transform * Vec4{area.Max(), 0, 1};
    return Rect::Between(glm::min(one, other), glm::max(one, other));
}

bool Near(float one, float other) {
    return std::abs(one - other) <= Abutting;
}

/// Whether the two rectangles meet along the whole of a side, so that together they make one.
bool Abut(const Rect& one, const Rect& other) {
    const bool sameColumn = Near(one.x, other.x) && Near(one.Max().x, other.Max().x);
    const bool sameRow = Near(one.y, other.y) && Near(one.Max().y, other.Max().y);
    return (sameColumn && (Near(one.Max().y, other.y) || Near(other.Max().y, one.y))) ||
           (sameRow && (Near(one.Max().x, other.x) || Near(other.Max().x, one.x)));
}

} // namespace

void Occlusion::Add(std::span<const Vertex> quads, const Mat4& projection) {
    for (; !quads.empty(); quads = quads.subspan(4)) {
        Rect area = Transformed(BoundsOf(quads.first(4)), projection);
        if (area.width * area.height < SmallestCover || !IsUpright(quads)) continue;
        // Nothing beyond the target is seen either, so a cover that reaches an edge reaches past it, and what it
        // covers is cut away whole, rather than leave pieces out of sight that still count as drawn.
        Vec2 min = area.Min();
        Vec2 max = area.Max();
        for (int axis = 0; axis < 2; ++axis) {
            if (min[axis] <= Abutting - 1) min[axis] = -Beyond;
            if (max[axis] >= 1 - Abutting) max[axis] = Beyond;
        }
        area = Rect::Between(min, max);
        // Two that meet, such as the halves of a shut door, are one cover, or their shrunk edges would leave a crack.
        const auto joined = std::ranges::find_if(covers, [&](const Rect& cover) { return Abut(cover, area); });
        if (joined == covers.end()) {
            covers.push_back(area);
        } else {
            *joined = Rect::Between(glm::min(joined->Min(), area.Min()), glm::max(joined->Max(), area.Max()));
        }
    }
}

void Occlusion::CutFrom(std::vector<Vertex>& quads, const Mat4& projection) const {
    const Mat4 toQuads = glm::inverse(projection);
    for (const Rect& cover : covers) {
        CutHole(quads, Transformed(Rect::Between(cover.Min() + Overlap, cover.Max() - Overlap), toQuads));
    }
}

} // namespace engine
