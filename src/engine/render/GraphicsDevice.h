#pragma once

#include <memory>
#include <span>

#include "engine/render/Bitmap.h"
#include "engine/render/Material.h"

namespace engine {

/// A texture as the device holds it. It must not outlive the device.
class DeviceTexture {
public:
    virtual ~DeviceTexture() = default;

    /// Replaces whole rows, from `firstRow` on, with pixels whose channels are in `order`.
    virtual void Upload(int firstRow, std::span<const Pixel> pixels, ChannelOrder order) = 0;
};

/// Quads that share all their state.
struct DrawCall {
    static constexpr std::size_t MaxQuads = 8192;

    std::span<const Vertex> quads;
    Mat4 projection;
    const DeviceTexture& texture;
    const Material& material;
    bool blend = true;
    bool exact = false; ///< each texel lands on a whole pixel of its own, so that filtering would change nothing
};

/// The seam between the engine and a graphics API.
class GraphicsDevice {
public:
    virtual ~GraphicsDevice() = default;

    virtual std::unique_ptr<DeviceTexture> CreateTexture(int width, int height, TextureFilter filter) = 0;
    /// Directs what follows at a texture, or at the screen when there is none.
    virtual void SetTarget(DeviceTexture* target) = 0;
    virtual void Clear(const Color& color) = 0;
    virtual void Draw(const DrawCall& call) = 0;
    /// Has what was drawn into the target so far rasterized apart from what follows. A software renderer takes its
    /// fast path for a part of the target only where nothing drawn there in the same pass needs the slow one.
    virtual void EndPass() = 0;
    /// The current target's pixels, bottom row first.
    virtual Bitmap ReadPixels() = 0;

    /// A device that nobody watches draws only when a picture is asked for.
    bool drawsEveryFrame = true;
    /// That of its textures: pixels uploaded in it are copied as they are.
    ChannelOrder channelOrder = ChannelOrder::Rgba;
};

} // namespace engine
