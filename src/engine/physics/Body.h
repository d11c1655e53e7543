#pragma once

#include "engine/scene/TypeInfo.h"

namespace engine {

/// Carries its object along at a velocity, in scaled time. It has a mass of 1, and nothing pushes back on it.
class Body final : public Behaviour {
public:
    static void Describe(TypeInfo<Body>& type);

    /// A force that acts for this frame, along the world's axes or the object's own.
    void AddForce(Vec2 value) { force += value; }
    void AddRelativeForce(Vec2 value) { AddForce(object->Rotation() * Vec3(value, 0)); }

    Vec3 velocity{0}; ///< world units per second

private:
    void OnLateUpdate() override;

    Vec2 force{0};
};

} // namespace engine
