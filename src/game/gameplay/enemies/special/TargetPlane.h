#pragma once

#include "game/core/Prelude.h"

/// A gun that keeps turning toward the hero. Its shots come from the enemy that carries it.
class TargetPlane : public Behaviour {
public:
    static void Describe(TypeInfo<TargetPlane>& type);

    float speedOfRotation = 3; ///< degrees per frame

protected:
    /// The rotation that each step starts from.
    virtual Quat CurrentRotation() const { return object->LocalRotation(); }

private:
    void OnUpdate() override;
};
