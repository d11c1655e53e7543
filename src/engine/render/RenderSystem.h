#pragma once

#include <memory>
#include <vector>

#include "engine/core/Roster.h"
#include "engine/render/Bitmap.h"
#include "engine/render/Texture.h"
#include "engine/scene/World.h"
#include "engine/services/Random.h"

namespace engine {

class Batcher;
class Camera;
class GraphicsDevice;
class ParticleSystem;
class Renderer;

/// Each frame it moves the particles, works out what is in view and, when the host has a device, draws.
class RenderSystem final : public System {
public:
    static RenderSystem& Current();

    RenderSystem();
    ~RenderSystem() override;

    void Step(Phase phase) override;
    /// The atlas pages that the next picture does not need are let go.
    void ReleaseUnusedAssets() override;
    /// Has the device keep its copy of the texture through the release of unused assets that follows.
    void Want(const TextureRef& texture);

    void Render(const Camera& camera);
    /// Draws all cameras and overlays.
    void DrawFrame();
    /// The screen as it would be drawn now, bottom row first; black when the host has no device.
    Bitmap CaptureScreen();
    /// How many draw calls the last frame drawn took.
    int DrawCalls() const;

    Roster<Camera> cameras;
    Roster<Renderer> renderers;
    Roster<ParticleSystem> particleSystems;
    RandomStream particleRandom;

private:
    struct Queued {
        int layer;
        int order;
        float nearness;
        std::uint64_t serial;
        Renderer* renderer;

        auto operator<=>(const Queued&) const = default;
    };

    /// Whether there is a device, and so a batcher.
    bool CanDraw();
    void UpdateVisibility();
    void DrawView(const Camera& camera);
    void DrawOverlays();
    template <class Filter>
    void DrawSorted(Filter filter);

    GraphicsDevice* device = nullptr;
    std::unique_ptr<Batcher> batcher;
    std::vector<Queued> queue;
};

inline Bitmap CaptureScreen() {
    return RenderSystem::Current().CaptureScreen();
}

} // namespace engine
