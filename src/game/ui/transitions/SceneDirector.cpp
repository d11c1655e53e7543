/*
 * Plays transitions on quads that a separate overlay camera draws above the rest. Transition keeps
 * the delegate, which marks a run as under way, and starts RunTransition; that switches the
 * camera's object on, waits for the delegate's routine, then clears the mark and switches the
 * object off.
 */
#include "game/ui/transitions/SceneDirector.h"

#include "engine/render/RenderSystem.h"
#include "engine/services/Screen.h"

namespace Common {

const Registered<SceneDirector> registered;

void SceneDirector::Describe(TypeInfo<SceneDirector>& type) {
    type.Field("_overlayCamera", &SceneDirector::_overlayCamera);
}

int SceneDirector::OverlayLayer() {
    const int layer = Layers::Index("ScreenOverlay");
    if (layer < 0) Log::Error("ScreenOverlay layer not found! Please add in your editor!");
    return layer;
}

TextureRef SceneDirector::GetScreenshotTexture() {
    return Texture::FromBitmap(CaptureScreen());
}

void SceneDirector::Transition(std::shared_ptr<TransitionDelegate> transition) {
    _transition = transition;
    StartRoutine(RunTransition(std::move(transition)));
}

Mesh SceneDirector::CreateQuadMesh() const {
    // The orthographic size is half the view's height: a size of 5 at an aspect of 2 gives corners
    // from (-10, -5) to (10, 5).
    const float h = _overlayCamera->orthographicSize;
    const float w = h * Screen::Aspect();
    return {.vertices = {{-w, -h, 0}, {-w, h, 0}, {w, -h, 0}, {w, h, 0}},
            .uv = {{0, 0}, {0, 1}, {1, 0}, {1, 1}},
            .triangles = {0, 1, 2, 3, 2, 1}};
}

Handle<Object> SceneDirector::CreateOverlayQuad(std::string name, MaterialRef material) const {
    const Handle<Object> quad = Object::Create(std::move(name), object);
    quad->layer = OverlayLayer();
    MeshRenderer& renderer = *quad->Add<MeshRenderer>();
    renderer.mesh = CreateQuadMesh();
    renderer.material = std::move(material);
    return quad;
}

void SceneDirector::OnCreate() {
    // A second director, as when its scene is loaded again, removes its own object and leaves the
    // first in place.
    if (Instance() && Instance().Get() != this) {
        object->Destroy();
        return;
    }
    _instance = this;
    object->layer = OverlayLayer();

    // The planes lie on both sides of the camera, so a quad at its own depth is still drawn.
    _overlayCamera->nearClipPlane = -1;
    _overlayCamera->farClipPlane = 1;
    _overlayCamera->depth = Camera::TopmostDepth;
    _overlayCamera->cullingMask = LayerMask::Only(OverlayLayer());
    // Clearing depth alone keeps the colours of the cameras drawn before, which show wherever no
    // quad covers them.
    _overlayCamera->clearFlags = ClearFlags::DepthOnly;
    _overlayCamera->enabled = true;
    object->KeepAcrossScenes();
}

Routine SceneDirector::RunTransition(std::shared_ptr<TransitionDelegate> transition) {
    _overlayCamera->object->SetActive(true);
    co_await transition->Execute();
    _transition = nullptr;
    _overlayCamera->object->SetActive(false);
}

} // namespace Common
