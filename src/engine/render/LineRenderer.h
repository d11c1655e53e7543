#pragma once

#include <vector>

#include "engine/render/Renderer.h"
#include "engine/render/Sprite.h"

namespace engine {

/// Draws straight strips from point to point. The sprite's x runs along each; without a sprite they are plain.
class LineRenderer final : public TintedRenderer {
public:
    static void Describe(TypeInfo<LineRenderer>& type);

    /// Lengthens the line when it has no such point yet.
    void SetPosition(std::size_t index, Vec3 position);

    Rect Bounds() const override;
    void Draw(Batcher& batcher) const override;

    SpriteRef sprite;
    std::vector<Vec3> positions;
    float startWidth = 1; ///< world units
    float endWidth = 1;
    bool useWorldSpace = true;
    bool tiled = false;    ///< repeat the sprite in its own proportions, instead of stretching it
    float scrollSpeed = 0; ///< tiles a second toward the end

private:
    Vec2 WorldPoint(std::size_t index) const;
    float WidthAt(std::size_t index) const;
    void DrawStrip(Batcher& batcher, std::size_t first) const;
};

} // namespace engine
