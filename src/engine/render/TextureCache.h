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
    /// Counts the texture as seen on the target in this frame, which a use alone (hidden, or put on ahead) is not.
    void Show(const TextureRef& texture);
    /// Ends the frame, for `Show` and for the count of frames in which a texture went unused.
    void EndFrame();
    /// Counts the texture as wanted by a scene that is opening, so that the `ForgetUse` that follows keeps it.
    void Want(const TextureRef& texture);

    /// Whether the device holds a copy of the texture.
    bool Holds(const TextureRef& texture) const { return entries.contains(texture); }
    /// Lets go of the device's copy now.
    void Drop(const TextureRef& texture) { entries.erase(texture); }

    /// Counts every streamed texture as unused until it is asked for again, and lets go at once of those that the last
    /// frame did not show and nothing wants, and of the copies of textures that are gone, so that a scene that follows
    /// does not make its own while they are still held.
    void ForgetUse();
    /// Lets go of the copies of textures that are gone, and of streamed ones unused since the last `ForgetUse` or for
    /// five seconds' frames, such as the door's once it has opened. What is drawn, hidden or put on ahead counts as
    /// used.
    void Sweep();

private:
    struct Entry {
        std::unique_ptr<DeviceTexture> copy;
        bool streamed = false;
        bool used = false;
        bool shown = false;       // in this frame
        bool shownBefore = false; // in the last one
        bool wanted = false;
        int idleFrames = 0; // ended since it was last used
    };

    GraphicsDevice& device;
    std::map<std::weak_ptr<Texture>, Entry, std::owner_less<>> entries;
};

} // namespace engine
