#pragma once

#include "engine/render/ParticleSystem.h"
#include "game/core/Prelude.h"

/// Steers the particles on its object so that each reaches `FinishObject` as its life ends. Without a target it says
/// so and switches itself off.
class ParticleFollowPublicTarget : public Behaviour {
public:
    static void Describe(TypeInfo<ParticleFollowPublicTarget>& type);

    Handle<Object> FinishObject;
    float speed = 10; ///< units a second

protected:
    void OnStart() override;

private:
    void OnUpdate() override;
    void OnValidate() const override;
};

/// The same toward the next of its numbered siblings: "Star3" follows "Star4". Only the last digit counts.
class ParticleFollow final : public ParticleFollowPublicTarget {
    void OnStart() override;
};
