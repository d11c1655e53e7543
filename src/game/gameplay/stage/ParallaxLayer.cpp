#include "engine/render/Camera.h"
#include "game/core/Prelude.h"

namespace {

/// A layer of sky between the land and the camera, which therefore slides past faster than the land does.
/// Its content repeats every `period` units upward, and it stays within one period below the view.
class ParallaxLayer final : public Behaviour {
public:
    static void Describe(TypeInfo<ParallaxLayer>& type) {
        type.Field("pace", &ParallaxLayer::pace);
        type.Field("drift", &ParallaxLayer::drift);
        type.Field("period", &ParallaxLayer::period);
    }

private:
    void OnStart() override { camera = Camera::Main(); }

    void OnLateUpdate() override {
        drifted += drift * Time::Delta();
        const Rect view = camera->ViewRect();
        const float slid = glm::mod(view.Center().y * pace + drifted, period);
        object->SetPosition({view.Center().x * (1 - pace), view.y - slid, object->Position().z});
    }

    float pace = 1;  // its speed through the view, as a multiple of the land's
    float drift = 0; // its own speed downward, in units per second
    float period = 1;
    float drifted = 0;
    Handle<Camera> camera;
};

const Registered<ParallaxLayer> registered;

} // namespace
