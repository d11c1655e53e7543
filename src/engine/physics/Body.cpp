/*
 * Turns the frame's gathered force into velocity, and velocity into movement.
 */
#include "engine/physics/Body.h"

#include "engine/services/Time.h"

namespace engine {

const Registered<Body> registered;

void Body::Describe(TypeInfo<Body>& type) {
    type.Field("velocity", &Body::velocity);
}

void Body::OnLateUpdate() {
    // The exchange empties the force, so it acts once; the new velocity already moves the object
    // this frame.
    velocity += Vec3(std::exchange(force, Vec2(0)), 0) * Time::Delta();
    object->SetPosition(object->Position() + velocity * Time::Delta());
}

} // namespace engine
