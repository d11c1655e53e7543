#pragma once

#include "engine/render/Renderer.h"
#include "engine/render/Sprite.h"

namespace engine {

enum class SpriteDrawMode { Simple, Sliced, Tiled };

/// Draws a sprite with its pivot on the object. A turn about x or y foreshortens it.
class SpriteRenderer final : public TintedRenderer {
public:
    static void Describe(TypeInfo<SpriteRenderer>& type);

    Rect Bounds() const override;
    void Draw(Batcher& batcher) const override;

    SpriteRef sprite;
    bool flipX = false;
    bool flipY = false;
    SpriteDrawMode drawMode = SpriteDrawMode::Simple;
    Vec2 size{1}; ///< world units, when sliced or tiled

private:
    Rect Area() const;
    Vec2 Flip() const { return {flipX ? -1 : 1, flipY ? -1 : 1}; }
};

} // namespace engine
