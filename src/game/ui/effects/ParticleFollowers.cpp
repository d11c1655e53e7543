/*
 * Sets the lifetime and velocity of an object's particles so that they arrive at a target as they
 * expire. The lifetime is fixed once at the start, while the velocity is worked out again on each
 * update.
 */
#include "game/ui/effects/ParticleFollowers.h"

const Registered<ParticleFollow, ParticleFollowPublicTarget> registered;

void ParticleFollowPublicTarget::Describe(TypeInfo<ParticleFollowPublicTarget>& type) {
    type.Field("FinishObject", &ParticleFollowPublicTarget::FinishObject);
    type.Field("speed", &ParticleFollowPublicTarget::speed);
}

void ParticleFollowPublicTarget::OnStart() {
    if (!FinishObject) {
        Log::Error("\"{}\" has no object for its particles to follow", object->Path());
        enabled = false;
        return;
    }
    // A target 30 units away at speed 10 gives a lifetime of 3 seconds.
    const float distance = glm::distance(Vec2{object->Position()}, Vec2{FinishObject->Position()});
    object->Require<ParticleSystem>()->startLifetime = distance / speed;
}

void ParticleFollowPublicTarget::OnUpdate() {
    if (!FinishObject) return;
    ParticleSystem& system = *object->Require<ParticleSystem>();
    const Vec3 finish = FinishObject->Position();
    // Velocities are in the system's own space, so a local system needs the target in local
    // coordinates.
    const Vec2 way = system.worldSpace ? finish - object->Position() : object->InverseTransformPoint(finish);
    for (Particle& particle : system.particles) {
        if (particle.remainingLifetime < particle.startLifetime) particle.velocity = way / particle.startLifetime;
    }
}

void ParticleFollowPublicTarget::OnValidate() const {
    object->Require<ParticleSystem>();
    if (speed <= 0) Fail("speed: expected a number above 0");
}

void ParticleFollow::OnStart() {
    const std::string& name = object->name;
    // "Star9" looks for "Star10". The search must come before the base start, which rejects a
    // missing target.
    if (!name.empty() && name.back() >= '0' && name.back() <= '9') {
        FinishObject = object->Find(fmt::format("../{}{}", name.substr(0, name.size() - 1), name.back() - '0' + 1));
    }
    ParticleFollowPublicTarget::OnStart();
}
