/*
 * Runs the drawing of a world. In the draw phase the particles advance, the renderers learn
 * whether a camera sees them, and a frame is drawn if the device wants one each time. A frame is
 * the cameras below the topmost depth, then the overlays, then the remaining cameras. Both views
 * and overlays go through `DrawSorted`, which shares one queue, so a renderer's `Draw` must not
 * lead back into it.
 */
#include "engine/render/RenderSystem.h"

#include <glm/ext/matrix_clip_space.hpp>

#include "engine/render/Batcher.h"
#include "engine/render/Camera.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/Object.h"
#include "engine/services/Screen.h"

namespace engine {
namespace {

Mat4 Projection(const Rect& view) {
    return glm::ortho(view.x, view.Max().x, view.y, view.Max().y);
}

// One unit is one screen pixel, with the origin in the lower left corner.
Mat4 ScreenProjection() {
    return Projection(Rect::Between(Vec2(0), Screen::Size()));
}

} // namespace

RenderSystem& RenderSystem::Current() {
    return World::Current().Use<RenderSystem>();
}

// Defined here and not in the header, where `Batcher` is incomplete and the `unique_ptr` could not
// destroy it.
RenderSystem::RenderSystem() = default;
RenderSystem::~RenderSystem() = default;

void RenderSystem::Step(Phase phase) {
    if (phase != Phase::Draw) return;
    particleSystems.ForEach([](ParticleSystem& system) { system.Advance(); });
    // Comes before the test for a device, so behaviours hear of visibility on a host that draws
    // nothing.
    UpdateVisibility();
    if (CanDraw() && device->drawsEveryFrame) DrawFrame();
}

void RenderSystem::ReleaseUnusedAssets() {
    if (batcher) batcher->Textures().ForgetUse();
}

void RenderSystem::Want(const TextureRef& texture) {
    if (batcher) batcher->Textures().Want(texture);
}

// The batcher is made on the first call that finds a device, and kept. Until then each call looks
// again.
bool RenderSystem::CanDraw() {
    if (!batcher) {
        device = World::Current().platform.Find<GraphicsDevice>();
        if (device) batcher = std::make_unique<Batcher>(*device);
    }
    return batcher != nullptr;
}

void RenderSystem::UpdateVisibility() {
    const std::vector<Handle<Camera>> all = Camera::All();
    renderers.ForEach([&all](Renderer& renderer) {
        // `SetVisible` runs the behaviours' code between one renderer and the next, so each camera
        // handle is tested again before it is followed.
        renderer.SetVisible(
            std::ranges::any_of(all, [&](const Handle<Camera>& each) { return each && renderer.IsDrawnBy(*each); }));
    });
}

template <class Filter>
void RenderSystem::DrawSorted(Filter filter) {
    queue.clear();
    renderers.ForEach([&](Renderer& each) {
        if (!filter(each)) return;
        // The z is negated because larger z is farther and must come first: 10 sorts as -10, ahead
        // of 2 as -2. The serial settles ties, so equal renderers do not swap places between
        // frames.
        queue.push_back({each.sortingLayer.rank, each.sortingOrder, -each.object->Position().z, each.serial, &each});
    });
    std::ranges::sort(queue, std::less<>());
    for (const Queued& each : queue) each.renderer->Guard([&] { each.renderer->Draw(*batcher); });
}

void RenderSystem::Render(const Camera& camera) {
    if (!CanDraw()) return;
    DrawView(camera);
    batcher->Flush();
}

void RenderSystem::DrawView(const Camera& camera) {
    batcher->Begin(camera.targetTexture, Projection(camera.ViewRect()));
    // Without a solid colour the camera draws over what its target already holds.
    if (camera.clearFlags == ClearFlags::SolidColor) batcher->Clear(camera.backgroundColor);
    DrawSorted([&camera](const Renderer& each) { return !each.IsOverlay() && each.IsDrawnBy(camera); });
}

void RenderSystem::DrawOverlays() {
    batcher->Begin(nullptr, ScreenProjection());
    DrawSorted([](const Renderer& each) { return each.IsOverlay(); });
}

void RenderSystem::DrawFrame() {
    if (!CanDraw()) return;
    batcher->drawCalls = 0;
    batcher->Begin(nullptr, ScreenProjection());
    // Cameras need not clear, nor cover the whole screen, so the frame starts from black.
    batcher->Clear({0, 0, 0, 1});

    const std::vector<Handle<Camera>> all = Camera::All();
    for (const Handle<Camera>& camera : all) {
        if (camera->depth < Camera::TopmostDepth) DrawView(*camera);
    }
    DrawOverlays();
    for (const Handle<Camera>& camera : all) {
        if (camera->depth >= Camera::TopmostDepth) DrawView(*camera);
    }
    batcher->EndFrame();
}

Bitmap RenderSystem::CaptureScreen() {
    constexpr std::uint8_t opaque = 255;
    if (!CanDraw()) return {Screen::Width(), Screen::Height(), {.a = opaque}};
    DrawFrame();
    // The last camera may have drawn into a texture of its own, so the screen is made the target
    // again before it is read.
    batcher->Begin(nullptr, ScreenProjection());
    Bitmap screen = batcher->ReadPixels();
    // Drawing can leave other alpha values behind, which would make the saved picture see-through.
    for (Pixel& pixel : screen.pixels) pixel.a = opaque;
    return screen;
}

int RenderSystem::DrawCalls() const {
    return batcher ? batcher->drawCalls : 0;
}

} // namespace engine
