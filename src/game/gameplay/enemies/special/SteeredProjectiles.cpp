/*
 * Three separate steering methods: turning a velocity by a limited angle, swinging an object's own
 * axis by a share of the turn, and pushing with a force. Each reads its target anew every update,
 * so it follows one that moves.
 */
#include "game/gameplay/enemies/special/SteeredProjectiles.h"

#include "engine/physics/Body.h"

const Registered<Missile, OP, ttt> registered;

void Missile::Describe(TypeInfo<Missile>& type) {
    type.Field("target", &Missile::target);
    type.Field("range", &Missile::range);
    type.Field("rotationRate", &Missile::rotationRate);
}

void Missile::OnUpdate() {
    Vec3& velocity = object->Require<Body>()->velocity;
    range -= glm::length(velocity) * Time::Delta();
    if (range <= 0) object->Destroy();
    // Without a target the missile flies straight, but its range has already been charged.
    if (!target) return;

    const float limit = rotationRate * Time::Delta();
    // At 90 degrees per second and a frame of 0.02 seconds, it turns by 1.8 degrees at most, to
    // either side.
    const float turn = std::clamp(SignedAngle(velocity, target->Position() - object->Position()), -limit, limit);
    // Turning keeps the speed in the plane and drops any velocity in depth.
    velocity = RotationZ(turn) * Vec3(Vec2(velocity), 0);
}

void OP::Describe(TypeInfo<OP>& type) {
    type.Field("target", &OP::target);
    type.Field("speed", &OP::speed);
    type.Field("autoDestroyAfter", &OP::autoDestroyAfter);
    type.Field("explosion", &OP::explosion);
    type.Field("homingSensitivity", &OP::homingSensitivity);
}

void OP::OnUpdate() {
    // Without a target it stands still, though the countdown to its explosion goes on.
    if (!target) return;
    constexpr Vec3 forward{0, 0, 1};
    // On top of the target there is no direction to turn to, so the old rotation is kept.
    if (const Vec3 toTarget = Normalized(target->Position() - object->Position()); toTarget != Vec3(0)) {
        // At 0.1, a turn of 90 degrees begins with 9 and goes on with 8.1, ever smaller.
        object->SetRotation(Slerp(object->Rotation(), Quat(forward, toTarget), homingSensitivity));
    }
    object->Translate(forward * (speed * Time::Delta()));
}

Routine OP::AutoExplode() {
    co_await Seconds(autoDestroyAfter);
    explosion->Instantiate(object->Position());
    object->Destroy();
}

void ttt::Describe(TypeInfo<ttt>& type) {
    type.Field("Target", &ttt::Target);
    type.Field("MaxSpeed", &ttt::MaxSpeed);
}

void ttt::OnUpdate() {
    if (!Target) return;
    Body& body = *object->Require<Body>();
    // The force is the wanted velocity less the present one. With a MaxSpeed of 10, moving at 4
    // toward the target gives a push of 6, and at 10 none.
    body.AddRelativeForce(Normalized(Vec2(Target->Position() - object->Position())) * MaxSpeed - Vec2(body.velocity));
}
