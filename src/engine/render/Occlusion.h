#pragma once

#include <span>
#include <vector>

#include "engine/render/Vertex.h"

namespace engine {

/// The parts of a target that large opaque quads cover, found while going through a picture from front to back.
class Occlusion {
public:
    /// Notes those of the opaque quads that are upright and large enough to be worth cutting around.
    void Add(std::span<const Vertex> quads, const Mat4& projection);
    /// Cuts out of the quads what would not show.
    void CutFrom(std::vector<Vertex>& quads, const Mat4& projection) const;

private:
    std::vector<Rect> covers; // the target reaches from -1 to 1
};

} // namespace engine
