#pragma once

#include <map>
#include <memory>

#include "engine/render/GraphicsDevice.h"

namespace engine {

/// Keeps the device's copies of textures: made on first use, brought up to date, and let go when no longer needed.
class TextureCache {
public:
    explicit TextureCache(GraphicsDevice& graphicsDevice) : device(graphicsDevice) {}

    DeviceTexture& Get(const TextureRef& texture);
    /// Counts as a use of the texture, without putting it on the device.
    void Keep(const TextureRef& texture);

    /// Whether the device holds a copy of the texture.
    bool Holds(const TextureRef& texture) const { return entries.contains(texture); }
    /// Lets go of the device's copy now.
    void Drop(const TextureRef& texture) { entries.erase(texture); }

    /// Counts every streamed texture as unused until it is asked for again.
    void ForgetUse();
    /// Lets go of the copies of textures that are gone, and of unused streamed ones.
    void Sweep();

private:
    struct Entry {
        std::unique_ptr<DeviceTexture> copy;
        bool streamed = false;
        bool used = false;
    };

    GraphicsDevice& device;
    std::map<std::weak_ptr<Texture>, Entry, std::owner_less<>> entries;
};

} // namespace engine
