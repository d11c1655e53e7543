/*
 * Steers a projectile at the object named "Ship". Each update first turns it by a limited angle
 * and then moves it along its own down axis, so its path bends toward the target instead of
 * snapping to it. Without a target it flies straight on.
 */
#include "game/gameplay/enemies/special/Homming.h"

#include "engine/animation/ClipPlayer.h"
#include "game/audio/SoundManager.h"
#include "game/gameplay/enemies/Aiming.h"

const Registered<Homming> registered;

void Homming::Describe(TypeInfo<Homming>& type) {
    type.Field("speedOfRotation", &Homming::speedOfRotation);
    type.Field("speed", &Homming::speed);
    type.Operation("AutoDestruct", &Homming::AutoDestruct);
    type.Operation("HommingRocketHelicopterPosition", &Homming::HommingRocketHelicopterPosition);
}

void Homming::OnStart() {
    Target = Scenes::Find("Ship"); // also while the hero is dead and the plane hidden
}

void Homming::OnUpdate() {
    if (Target) {
        const Quat aim = FacingDown(object->Position(), Target->Position());
        // The step is not scaled by frame time: at 3 degrees a frame, a turn of 90 degrees takes
        // 30 frames.
        object->SetLocalRotation(RotateTowards(object->LocalRotation(), aim, speedOfRotation));
    }
    object->Translate({0, -speed * Time::Delta(), 0});
}

Routine Homming::AutoDestruct() {
    co_await Seconds(2.5f);
    object->Require<ClipPlayer>()->Play("Death");
    SoundManager::Instance()->Play_EnemyPlaneExplode();
    co_await Seconds(0.2f);
    // Switching the component off ends the steering and the flight; until then the rocket keeps
    // moving during its death clip.
    enabled = false;
}

void Homming::HommingRocketHelicopterPosition() {
    const Handle<Object> mount = object->Parent();
    // Drawing an inactive child leaves the mount where it is, so the fewer children are active,
    // the less often it is brought back.
    if (mount->Parent()->Child(Random::Range(0, 4))->IsActive()) mount->SetLocalPosition(Vec3(0));
}
