#pragma once

#include <memory>
#include <string>

#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "game/core/Prelude.h"

namespace Common {

class TransitionDelegate {
public:
    virtual ~TransitionDelegate() = default;
    /// Performs the whole transition.
    virtual Routine Execute() = 0;
};

/// Runs transitions over everything else on screen, through a camera of its own. The first one outlives every scene.
class SceneDirector final : public Behaviour {
public:
    static void Describe(TypeInfo<SceneDirector>& type);
    static Handle<SceneDirector> Instance() { return Scenes::FindCached(_instance); }

    /// The object layer that only the overlay camera sees.
    static int OverlayLayer();
    /// To be called at the end of a frame.
    static TextureRef GetScreenshotTexture();

    Handle<Camera> OverlayCamera() const { return _overlayCamera; }
    bool IsRunningTransition() const { return _transition != nullptr; }
    /// It neither waits for nor refuses a transition that is already running.
    void Transition(std::shared_ptr<TransitionDelegate> transition);

    /// A mesh that covers the overlay camera's view.
    Mesh CreateQuadMesh() const;
    /// A new object below the director that covers the screen once its renderer has a material.
    Handle<Object> CreateOverlayQuad(std::string name, MaterialRef material = {}) const;

private:
    void OnCreate() override;
    Routine RunTransition(std::shared_ptr<TransitionDelegate> transition);

    static inline Handle<SceneDirector> _instance;

    Handle<Camera> _overlayCamera;
    std::shared_ptr<TransitionDelegate> _transition;
};

} // namespace Common
