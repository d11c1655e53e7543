/*
 * Turns a mesh's triangles into quads for the batcher, in the object's own space, and leaves the
 * move into the world to the matrix passed along.
 */
#include "engine/render/MeshRenderer.h"

#include "engine/render/Batcher.h"
#include "engine/scene/Object.h"

namespace engine {

Rect MeshRenderer::Bounds() const {
    if (mesh.vertices.empty()) return ToWorld({});
    Vec3 low = mesh.vertices.front();
    Vec3 high = low;
    for (const Vec3& vertex : mesh.vertices) {
        low = glm::min(low, vertex);
        high = glm::max(high, vertex);
    }
    return ToWorld(Rect::Between(low, high));
}

void MeshRenderer::Draw(Batcher& batcher) const {
    if (!material) return;
    std::vector<Vertex>& quads = batcher.Scratch();
    // Indices left over after the last whole triangle are ignored.
    for (std::size_t first = 0; first + 2 < mesh.triangles.size(); first += 3) {
        for (const int corner : {0, 1, 2, 2}) { // a triangle is a quad with two corners in one place
            const int index = mesh.triangles[first + corner];
            // `at` throws on an index that has no vertex or no texture coordinate.
            quads.push_back({mesh.vertices.at(index), mesh.uv.at(index)});
        }
    }
    batcher.Draw(quads, object->LocalToWorld(), material->mainTexture, material);
}

} // namespace engine
