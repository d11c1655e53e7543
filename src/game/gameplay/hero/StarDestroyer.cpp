/*
 * Drops stars at random around a point, pulls them to the hero and removes those left behind.
 * Contact with the magnet starts a routine that moves the star's parent a step each frame.
 */
#include "game/gameplay/hero/StarDestroyer.h"

#include "engine/physics/Collider.h"
#include "engine/render/Camera.h"
#include "game/gameplay/hero/Hero.h"

namespace {

const Registered<StarDestroyer> registered;

constexpr float LeftBehind = 12; // units below the camera
constexpr float DragSpeed = 25;  // units per second

} // namespace

void DropStar(Vec2 center, float reach) {
    const Quat turn = RotationZ(static_cast<float>(Random::Range(-179, 179)));
    const Vec2 scatter{Random::Range(-reach, reach), Random::Range(-reach, reach)};
    Resources::Load(StarTemplate)->Instantiate({center + scatter, -45}, turn);
}

void StarDestroyer::OnBecameInvisible() {
    const Handle<Object> holder = object->Find("../..");
    const Handle<Camera> camera = Camera::Main();
    // With the camera at y 100, a star is removed below 88. One that goes out of view higher up is
    // kept.
    if (holder && camera && object->Position().y < camera->object->Position().y - LeftBehind) holder->Destroy();
}

void StarDestroyer::OnContactEnter(Collider& other) {
    // A second contact must not start a second routine, or the star would take two steps a frame.
    if (other.object->tag != "Magnet" || dragging) return;
    dragging = true;
    StartRoutine(MagnetDrag());
}

Routine StarDestroyer::MagnetDrag() {
    const Handle<Object> parent = object->Parent();
    while (dragging) {
        const Vec3 from = parent->Position();
        // Keeps the star's own depth, so the pull is in x and y alone.
        const Vec3 to(Vec2(Hero::Instance()->object->Position()), from.z);
        parent->SetPosition(MoveTowards(from, to, DragStep()));
        co_await NextFrame();
    }
}

float StarDestroyer::DragStep() const {
    return DragSpeed * Time::Delta();
}
