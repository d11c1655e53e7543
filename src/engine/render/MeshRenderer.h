#pragma once

#include <vector>

#include "engine/render/Renderer.h"

namespace engine {

struct Mesh {
    std::vector<Vec3> vertices;
    std::vector<Vec2> uv;       ///< one for each vertex
    std::vector<int> triangles; ///< three vertex indices each
};

/// Draws a flat mesh with its material's texture and colour. Without a material it draws nothing.
class MeshRenderer final : public Renderer {
public:
    Rect Bounds() const override;
    void Draw(Batcher& batcher) const override;

    Mesh mesh;
};

} // namespace engine
