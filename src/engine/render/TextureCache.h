#pragma once

#include <map>
#include <memory>
#include <span>

#include "engine/render/GraphicsDevice.h"

namespace engine {

/// Keeps the device's copies of textures: made on first use, brought up to date, and let go when no longer needed.
class TextureCache {
public:
    explicit TextureCache(GraphicsDevice& graphicsDevice) : device(graphicsDevice) {}

    DeviceTexture& Get(const TextureRef& texture);
    /// Puts on the device those of the textures that are not there yet. Streamed ones are read side by side, which
    /// is what makes a scene's first picture quick: decoding takes far longer than uploading.
    void Load(std::span<const TextureRef> textures);
    /// Counts as a use of the texture, without putting it on the device.
    void Keep(const TextureRef& texture);

    /// Counts every streamed texture as unused until it is asked for again.
    void ForgetUse();
    /// Lets go of the copies of textures that are gone, and of unused streamed ones.
    void Sweep();

private:
    DeviceTexture& Create(const TextureRef& texture, const Pixel* pixels);

    struct Entry {
        std::unique_ptr<DeviceTexture> copy;
        bool streamed = false;
        bool used = false;
    };

    GraphicsDevice& device;
    std::map<std::weak_ptr<Texture>, Entry, std::owner_less<>> entries;
};

} // namespace engine
