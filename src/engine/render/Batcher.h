#pragma once

#include <functional>
#include <span>
#include <vector>

#include "engine/render/GraphicsDevice.h"
#include "engine/render/TextureCache.h"

namespace engine {

/// A picture drawn once into a texture of its own, to be shown again in upright quads, pixel for pixel.
struct FlatPicture {
    TextureRef texture;
    Vec2 scale{0};                 ///< target pixels to a unit of its own space, when it was drawn
    glm::ivec2 from;               ///< its lower left corner, in those pixels from its own origin
    std::vector<PixelRect> opaque; ///< the parts of it, in its pixels, that opaque pictures cover wholly
    std::vector<PixelRect> drawn;  ///< the other parts of it that anything was drawn on; the rest is clear
};

/// Everything is drawn through the batcher. It gathers quads in the order given, into one batch for as long as the
/// texture, the material, the blending and whether they are tinted stay the same. What later batches hide never reaches
/// the device. Upright quads drawn with the default shaders that show a texel on each pixel, at whole pixels, are
/// sampled without filtering, which gives the same pixels and which software renderers do faster.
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

    /// Shows what `paint` draws within `area` (in the space that `transform` moves into view space) from a flat
    /// picture, at whole target pixels, leaving out the parts of it that nothing was drawn on. Where opaque quads
    /// covered it, it is opaque too. The picture is drawn
    /// when it has none yet, when the target's pixels have changed their size, and when the last frame did not show it,
    /// for the device lets go of it at once. `paint` draws through this batcher with the transform it is given. Returns
    /// false, having drawn nothing, when the transform turns, or the picture would be too large to keep.
    bool DrawFlat(FlatPicture& picture, const Rect& area, const Mat4& transform,
                  const std::function<void(const Mat4& transform)>& paint);

    /// `transform` moved by less than a pixel so that its origin falls on a whole target pixel, when it is upright and
    /// draws a pixel of art on each pixel of the target; otherwise `transform` itself. Pictures drawn so need no
    /// filtering, which the software renderers do far faster.
    Mat4 AtWholePixels(const Mat4& transform) const;

    /// Has the texture put on the device as if it had been drawn. Textures that nothing shows yet, these and those of
    /// batches that are wholly hidden, are put on it one a frame, so that they do not hold up a scene's first frame.
    void Preload(const TextureRef& texture);

    /// Hands all that has been gathered to the device.
    void Flush();
    /// Flushes, but first lets go of unused textures, so that those of two scenes are not held at once.
    void EndFrame();
    /// What has been drawn into the current target, bottom row first.
    Bitmap ReadPixels();

    TextureCache& Textures() { return textures; }

    /// An empty list to build quads in, kept to save allocations.
    std::vector<Vertex>& Scratch();

    /// Counts up until its reader resets it.
    int drawCalls = 0;

private:
    struct Batch {
        std::vector<Vertex> quads;
        Mat4 projection;
        TextureRef texture;
        MaterialRef material;
        bool opaque;
        bool tinted; // some quad's colour is not plain white
        bool turned; // its quads are, and so are drawn the renderer's slow way
        bool exact;  // its quads show a texel on each pixel, at whole pixels, and so need no filtering
    };

    /// From the device's clip space, and from view space, to the current target's pixels.
    Mat4 FromClipSpace() const;
    Mat4 ViewToPixels() const;
    /// Ends the device's pass before a batch that would slow down a large part of what the pass holds, or before a
    /// large batch where the pass holds one that would slow it down.
    void SplitPass(const Batch& batch);
    void StartPass();
    void Repaint(FlatPicture& picture, const Mat4& into, const std::function<void(const Mat4& transform)>& paint);
    const Material& MaterialOf(const Batch& batch) const;
    void Submit(const Batch& batch);

    GraphicsDevice& device;
    TextureCache textures;
    const TextureRef white = Texture::FromBitmap({1, 1, WhitePixel});
    const Material tinted;
    const Material untinted{.shader = Shader::Find("Sprites/Untinted")};

    Mat4 projection{1};
    std::vector<Vertex> scratch;
    TextureRef currentTarget;
    Vec2 targetSize{0};
    std::vector<Batch> pending;
    bool unseenPutOn = false; // this frame
    float passFastPixels = 0; // what the device's current pass draws the fast way
    bool passHasSlow = false;
    std::vector<std::weak_ptr<Texture>> flatShown; // this frame
    std::vector<std::weak_ptr<Texture>> flatShownBefore;
};

} // namespace engine
