#pragma once

#include "engine/render/Sprite.h"
#include "engine/ui/Graphic.h"

namespace engine {

/// A sprite on a canvas. Without a sprite it is a plain rectangle.
class Image final : public Graphic {
public:
    enum class Kind { Simple, Sliced, Tiled, Filled };
    /// From the left, from the bottom, or clockwise from the top.
    enum class FillMethod { Horizontal, Vertical, Radial };

    static void Describe(TypeInfo<Image>& info);

    /// Gives the rectangle the size that the sprite was drawn in.
    void SetNativeSize();

    SpriteRef sprite;
    SpriteRef overrideSprite; ///< shown in its place by a control
    Kind type = Kind::Simple;
    FillMethod fillMethod = FillMethod::Horizontal;
    float fillAmount = 1;
    float pixelScale = 1; ///< the size of borders and tiles
    bool preserveAspect = false;
    bool additive = false;

private:
    Rect NaturalArea() const override { return sprite ? sprite->box : Rect{}; }
    DrawList::Paint AddQuads(std::vector<Vertex>& quads, const Color& shade) const override;
    void AddFilled(std::vector<Vertex>& quads, const Sprite& shown, Rect area, Pixel pixel) const;
};

/// A window onto a texture, or onto a sprite when it has no texture.
class RawImage final : public Graphic {
public:
    static void Describe(TypeInfo<RawImage>& type);

    TextureRef texture;
    SpriteRef sprite;
    Rect uvRect{0, 0, 1, 1};

private:
    DrawList::Paint AddQuads(std::vector<Vertex>& quads, const Color& shade) const override;
};

} // namespace engine
