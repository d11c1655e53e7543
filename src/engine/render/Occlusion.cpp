#include "engine/render/Occlusion.h"

#include <glm/matrix.hpp>

#include "engine/render/Clipping.h"
#include "engine/render/Quads.h"

namespace engine {
namespace {

constexpr float SmallestCover = 0.4f; // a tenth of the target
constexpr float Overlap = 0.0005f;    // left under a cover's edges, so that rounding opens no crack

Rect Transformed(const Rect& area, const Mat4& transform) {
    const Vec2 one = transform * Vec4{area.Min(), 0, 1};
    const Vec2 other = transform * Vec4{area.Max(), 0, 1};
    return Rect::Between(glm::min(one, other), glm::max(one, other));
}

} // namespace

void Occlusion::Add(std::span<const Vertex> quads, const Mat4& projection) {
    for (; !quads.empty(); quads = quads.subspan(4)) {
        const Rect area = Transformed(BoundsOf(quads.first(4)), projection);
        if (area.width * area.height < SmallestCover || !IsUpright(quads)) continue;
        covers.push_back(Rect::Between(area.Min() + Overlap, area.Max() - Overlap));
    }
}

void Occlusion::CutFrom(std::vector<Vertex>& quads, const Mat4& projection) const {
    for (const Rect& cover : covers) CutHole(quads, Transformed(cover, glm::inverse(projection)));
}

} // namespace engine
