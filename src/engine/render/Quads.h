#pragma once

#include <span>
#include <vector>

#include "engine/render/Sprite.h"
#include "engine/render/Vertex.h"

// Ways of laying a picture over a rectangle. Each appends quads to a list of vertices.
namespace engine {

void AddQuad(std::vector<Vertex>& quads, const Rect& area, const Rect& uv, Pixel color);
/// Whether a quad laid by `AddQuad` is still an upright rectangle.
bool IsUpright(std::span<const Vertex> quad);
/// Whether `transform` keeps rectangles upright.
bool KeepsUpright(const Mat4& transform);

/// Lays the sprite over the area in the parts where it shows anything. The parts meet in T-junctions, where a turning
/// transform could open cracks of a pixel, so they are only for transforms that keep them upright.
void AddShownParts(std::vector<Vertex>& quads, const Sprite& sprite, const Rect& area, Pixel color);

/// Stretches the sprite's middle and keeps its border, at `unitsPerPixel`; a border too big for the area shrinks.
void AddSliced(std::vector<Vertex>& quads, const Sprite& sprite, const Rect& area, float unitsPerPixel, Pixel color);

/// Repeats the sprite from the area's lower left corner, scrolled by `offset` tiles.
void AddTiled(std::vector<Vertex>& quads, const Sprite& sprite, const Rect& area, Vec2 tileSize, Pixel color,
              Vec2 offset = Vec2{0});

} // namespace engine
