/*
 * The part that renderers share: they are in the render system's roster while enabled, and it asks
 * them which cameras see them. Visibility is pushed in from there through `SetVisible`, which
 * passes on changes only.
 */
#include "engine/render/Renderer.h"

#include "engine/render/Camera.h"
#include "engine/render/RenderSystem.h"
#include "engine/scene/TypeInfo.h"

namespace engine {

void Renderer::Describe(TypeInfo<Renderer>& type) {
    type.Field("sortingLayer", &Renderer::sortingLayer);
    type.Field("sortingOrder", &Renderer::sortingOrder);
    type.Field("material", &Renderer::material);
}

bool Renderer::IsDrawnBy(const Camera& camera) const {
    // The layer is tested first, so that `Bounds` is worked out only for what passes the cheaper
    // tests. Cameras look along +z, and both clip planes count as inside.
    if (!camera.cullingMask.Has(object->layer)) return false;
    const float distance = object->Position().z - camera.object->Position().z;
    return distance >= camera.nearClipPlane && distance <= camera.farClipPlane && Bounds().Overlaps(camera.ViewRect());
}

Material& Renderer::GetMaterial() {
    // The new material stays, and a `SpriteGroup` that has one is no longer flattened.
    if (!material) material = std::make_shared<Material>();
    return *material;
}

void Renderer::OnEnable() {
    RenderSystem::Current().renderers.Add(*this, slot);
}

void Renderer::OnDisable() {
    RenderSystem::Current().renderers.Remove(slot);
    if (!enabled) SetVisible(false); // an object that is deactivated or destroyed hears nothing more
    // Cleared in both cases, so that coming into view after the next enabling is announced again.
    visible = false;
}

Rect Renderer::ToWorld(const Rect& local) const {
    return object->TransformRect(local);
}

void Renderer::SetVisible(bool value) {
    if (visible == value) return;
    // Set before the notice goes out, so a behaviour that asks `IsVisible` gets the new answer.
    visible = value;
    object->Notify([value](Behaviour& each) { value ? each.OnBecameVisible() : each.OnBecameInvisible(); });
}

void TintedRenderer::Describe(TypeInfo<TintedRenderer>& type) {
    type.Inherit<Renderer>();
    type.Field("color", &TintedRenderer::color);
    type.Field("additive", &TintedRenderer::additive);
}

} // namespace engine
