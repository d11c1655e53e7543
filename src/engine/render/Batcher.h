#pragma once

#include <span>
#include <vector>

#include "engine/render/GraphicsDevice.h"
#include "engine/render/TextureCache.h"

namespace engine {

/// Everything is drawn through the batcher. It gathers quads in the order given and hands them to the device only
/// when the texture, the material or the blending changes.
class Batcher {
public:
    explicit Batcher(GraphicsDevice& graphicsDevice);

    /// Starts drawing into `target` (the screen when none), with a projection from view space to its edges.
    void Begin(const TextureRef& target, const Mat4& viewProjection);
    void Clear(const Color& color);

    /// Draws quads (four vertices each) moved into view space by `transform`. No texture means plain white, no
    /// material the default shader. `opaque` promises that nothing shows through, which saves the blending.
    void Draw(std::span<const Vertex> quads, const Mat4& transform, const TextureRef& texture,
              const MaterialRef& material = {}, bool opaque = false);

    void Flush();
    /// What has been drawn into the current target, bottom row first.
    Bitmap ReadPixels();

    TextureCache& Textures() { return textures; }

    /// An empty list to build quads in, kept to save allocations.
    std::vector<Vertex>& Scratch();

    /// Counts up until its reader resets it.
    int drawCalls = 0;

private:
    const Material& PendingMaterial() const;

    GraphicsDevice& device;
    TextureCache textures;
    const TextureRef white = Texture::FromBitmap({1, 1, WhitePixel});
    const Material tinted;
    const Material untinted{.shader = Shader::Find("Sprites/Untinted")};

    Mat4 projection{1};
    std::vector<Vertex> scratch;

    std::vector<Vertex> pending;
    TextureRef pendingTexture;
    MaterialRef pendingMaterial;
    bool pendingOpaque = false;
};

} // namespace engine
