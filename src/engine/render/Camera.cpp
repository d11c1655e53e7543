/*
 * Finds cameras and converts between screen points and the world. Enabled cameras sit in the
 * `RenderSystem` roster, from which `All` lists them, while `Main` searches the scenes by tag.
 * Both conversions rest on `ViewRect`, so they follow the object's position and the aspect at the
 * time of the call.
 */
#include "engine/render/Camera.h"

#include "engine/render/RenderSystem.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/TypeInfo.h"
#include "engine/services/Screen.h"

namespace engine {
namespace {

const Registered<Camera> registered;

bool IsMain(const Handle<Camera>& camera) {
    return camera && camera->object->IsActive() && camera->object->tag == "MainCamera";
}

} // namespace

void Camera::Describe(TypeInfo<Camera>& type) {
    type.Field("orthographicSize", &Camera::orthographicSize);
    type.Field("depth", &Camera::depth);
    type.Field("nearClipPlane", &Camera::nearClipPlane);
    type.Field("farClipPlane", &Camera::farClipPlane);
    type.Field("cullingMask", &Camera::cullingMask);
    type.Field("clearFlags", &Camera::clearFlags);
    type.Field("backgroundColor", &Camera::backgroundColor);
}

Handle<Camera> Camera::Main() {
    static Handle<Camera> cached;
    // The cached camera is tested on each call, so one that is gone, inactive or retagged triggers
    // a new search. While there is no main camera, every call searches.
    if (!IsMain(cached)) {
        const std::vector<Handle<Camera>> cameras = Scenes::FindAllByType<Camera>();
        const auto found = std::ranges::find_if(cameras, IsMain);
        cached = found == cameras.end() ? nullptr : *found;
    }
    return cached;
}

std::vector<Handle<Camera>> Camera::All() {
    std::vector<Handle<Camera>> cameras;
    RenderSystem::Current().cameras.ForEach([&](Camera& camera) { cameras.emplace_back(camera); });
    // The sort is stable: cameras of equal depth keep the roster's order.
    std::ranges::stable_sort(cameras, {}, [](const Handle<Camera>& camera) { return camera->depth; });
    return cameras;
}

float Camera::Aspect() const {
    if (!targetTexture) return Screen::Aspect();
    return static_cast<float>(targetTexture->width) / static_cast<float>(targetTexture->height);
}

Rect Camera::ViewRect() const {
    const Vec2 centre = object->Position();
    // `orthographicSize` is half the height: 5 at an aspect of 1.6 shows 16 by 10 units.
    const Vec2 half(orthographicSize * Aspect(), orthographicSize);
    return Rect::Between(centre - half, centre + half);
}

Vec3 Camera::ScreenToWorldPoint(Vec2 screenPoint) const {
    const Rect view = ViewRect();
    // The point gets the camera's own z, not that of anything in view.
    return {view.Min() + screenPoint / Screen::Size() * view.Size(), object->Position().z};
}

Vec2 Camera::WorldToScreenPoint(Vec3 worldPoint) const {
    const Rect view = ViewRect();
    return (Vec2(worldPoint) - view.Min()) / view.Size() * Screen::Size();
}

void Camera::Render() {
    RenderSystem::Current().Render(*this);
}

void Camera::OnEnable() {
    RenderSystem::Current().cameras.Add(*this, slot);
}

void Camera::OnDisable() {
    RenderSystem::Current().cameras.Remove(slot);
}

} // namespace engine
