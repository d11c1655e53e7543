#pragma once

#include <span>
#include <vector>

#include "engine/render/Vertex.h"

// Masks and fills cut the quads themselves, which costs no draw call and no pixel that is not shown.
namespace engine {

/// The box around at least one vertex.
Rect BoundsOf(std::span<const Vertex> vertices);
/// What the quads cover, counting twice where they overlap.
float AreaOf(std::span<const Vertex> quads);

/// Keeps what lies on the side of the line through `point` that `normal` points to.
void ClipQuads(std::vector<Vertex>& quads, Vec2 point, Vec2 normal);
/// Keeps what lies inside `area`.
void ClipQuads(std::vector<Vertex>& quads, const Rect& area);
/// Keeps what lies outside `hole`.
void CutHole(std::vector<Vertex>& quads, const Rect& hole);

} // namespace engine
