/*
 * Emits particles, moves them and draws each as a turned and scaled sprite. `Restart` only sets
 * the emission state; `Advance` then does the work of a step, moving the live particles, emitting
 * what is due and measuring the extent that `Bounds` answers with. Particles are kept in the
 * object's space or, with `worldSpace`, in the world's, and emission, bounds and drawing all have
 * to follow that choice.
 */
#include "engine/render/ParticleSystem.h"

#include <cmath>

#include "engine/render/Batcher.h"
#include "engine/render/Quads.h"
#include "engine/render/RenderSystem.h"
#include "engine/scene/TypeInfo.h"
#include "engine/services/Time.h"

namespace engine {
namespace {

const Registered<ParticleSystem> registered;

float Pick(FloatRange range) {
    return RenderSystem::Current().particleRandom.Range(range.min, range.max);
}

template <class T>
T Sample(const std::vector<T>& keys, float progress, const T& fallback) {
    if (keys.empty()) return fallback;
    // Three keys at progress 0.75 give place 1.5, halfway between the second and the third. At
    // progress 1 the index is already the last, so the one after it is held to the same key.
    const float place = Clamp01(progress) * static_cast<float>(keys.size() - 1);
    const auto index = static_cast<std::size_t>(place);
    return Lerp(keys[index], keys[std::min(index + 1, keys.size() - 1)], place - static_cast<float>(index));
}

} // namespace

void ParticleSystem::Describe(TypeInfo<ParticleSystem>& type) {
    type.Inherit<TintedRenderer>();
    type.Field("playOnAwake", &ParticleSystem::playOnAwake);
    type.Field("loop", &ParticleSystem::loop);
    type.Field("delay", &ParticleSystem::delay);
    type.Field("duration", &ParticleSystem::duration);
    type.Field("burst", &ParticleSystem::burst);
    type.Field("rate", &ParticleSystem::rate);
    type.Field("realTime", &ParticleSystem::realTime);
    type.Field("destroyWhenDone", &ParticleSystem::destroyWhenDone);
    type.Field("direction", &ParticleSystem::direction);
    type.Field("spread", &ParticleSystem::spread);
    type.Field("evenly", &ParticleSystem::evenly);
    type.Field("radius", &ParticleSystem::radius);
    type.Field("box", &ParticleSystem::box);
    type.Field("worldSpace", &ParticleSystem::worldSpace);
    type.Field("sprites", &ParticleSystem::sprites);
    type.Field("startLifetime", &ParticleSystem::startLifetime);
    type.Field("speed", &ParticleSystem::speed);
    type.Field("size", &ParticleSystem::size);
    type.Field("rotation", &ParticleSystem::rotation);
    type.Field("spin", &ParticleSystem::spin);
    type.Field("drag", &ParticleSystem::drag);
    type.Field("gravity", &ParticleSystem::gravity);
    type.Field("alignToVelocity", &ParticleSystem::alignToVelocity);
    type.Field("sizeOverLife", &ParticleSystem::sizeOverLife);
    type.Field("colorOverLife", &ParticleSystem::colorOverLife);
    type.Operation("Play", &ParticleSystem::Play);
    type.Operation("Stop", &ParticleSystem::Stop);
}

// `Emit` picks an index among the sprites, and `MeasureExtent` and `Draw` use them without a check
// for null.
void ParticleSystem::OnValidate() const {
    if (sprites.empty() || std::ranges::count(sprites, nullptr) > 0) Fail("expected sprites for its particles");
}

void ParticleSystem::OnEnable() {
    Renderer::OnEnable();
    RenderSystem::Current().particleSystems.Add(*this, systemSlot);
    if (playOnAwake) Restart();
}

void ParticleSystem::OnDisable() {
    RenderSystem::Current().particleSystems.Remove(systemSlot);
    // If `hasPlayed` stayed set, a system enabled again but not yet started could destroy its
    // object at once.
    emitting = hasPlayed = false;
    particles.clear();
    Renderer::OnDisable();
}

void ParticleSystem::Play() {
    for (const Handle<ParticleSystem>& each : object->GetAllInChildren<ParticleSystem>()) each->Restart();
}

void ParticleSystem::Stop() {
    for (const Handle<ParticleSystem>& each : object->GetAllInChildren<ParticleSystem>()) each->emitting = false;
}

void ParticleSystem::Clear() {
    for (const Handle<ParticleSystem>& each : object->GetAllInChildren<ParticleSystem>()) each->particles.clear();
}

bool ParticleSystem::IsPlaying() const {
    return std::ranges::any_of(object->GetAllInChildren<ParticleSystem>(), [](const Handle<ParticleSystem>& each) {
        return each->IsRunning() && (each->emitting || !each->particles.empty());
    });
}

// Leaves live particles alone. The age starts below zero, so a delay of 2 is over once it has
// counted from -2 up to 0.
void ParticleSystem::Restart() {
    emitting = hasPlayed = burstDue = true;
    age = -delay;
    owed = 0;
}

void ParticleSystem::Advance() {
    if (!emitting && particles.empty()) {
        // A system that was never started does not count as done, and one with systems below it
        // that still play waits for them.
        if (destroyWhenDone && hasPlayed && !IsPlaying()) object->Destroy();
        return;
    }
    const float seconds = realTime ? Time::RealDelta() : Time::Delta();
    MoveParticles(seconds);
    if (emitting) EmitDue(seconds);
    MeasureExtent();
}

void ParticleSystem::MoveParticles(float seconds) {
    // Exponential, so that drag does not depend on the step: two steps of half a second slow a
    // particle as much as one of a whole second.
    const float kept = std::exp(-drag * seconds);
    for (Particle& particle : particles) {
        particle.remainingLifetime -= seconds;
        particle.velocity = particle.velocity * kept + gravity * seconds;
        particle.position += particle.velocity * seconds;
        particle.rotation += particle.spin * seconds;
    }
    std::erase_if(particles, [](const Particle& particle) { return particle.remainingLifetime <= 0; });
}

void ParticleSystem::EmitDue(float seconds) {
    age += seconds;
    if (age < 0) return;
    if (std::exchange(burstDue, false)) EmitBurst();
    // At a rate of 10, a step of 0.25 earns 2.5: two are emitted and 0.5 is carried into the next
    // step.
    for (owed += rate * seconds; owed >= 1; --owed) Emit(Pick({0, 1}));
    if (age < duration) return;
    emitting = loop;
    // Time past the end counts toward the next round: an age of 1.1 in a round of 1 goes on from
    // 0.1. Without a duration, a looping system has one burst and then goes on at its rate.
    if (duration > 0) {
        age -= duration;
        burstDue = true;
    }
}

void ParticleSystem::EmitBurst() {
    const float shift = Pick({0, 1});
    for (int i = 0; i < burst; ++i) {
        // With four particles and a shift of 0.5 the turns are 0.125, 0.375, 0.625 and 0.875. They
        // share the shift, so the fan turns as a whole from burst to burst.
        Emit(evenly ? (static_cast<float>(i) + shift) / static_cast<float>(burst) : Pick({0, 1}));
    }
}

void ParticleSystem::Emit(float turn) {
    if (sprites.empty()) return;
    // A turn of 0.5 leaves along `direction`; with direction 90 and spread 60 the headings run
    // from 60 to 120 degrees.
    const Vec2 heading = DirectionOf(direction + (turn - 0.5f) * spread);
    const Vec2 scatter{Pick({-0.5f, 0.5f}), Pick({-0.5f, 0.5f})};
    const float lifetime = Pick(startLifetime);
    Particle particle{
        .position = heading * Pick(radius) + scatter * box,
        .velocity = heading * Pick(speed),
        .rotation = Pick(rotation),
        .spin = Pick(spin),
        .size = Pick(size),
        .startLifetime = lifetime,
        .remainingLifetime = lifetime,
        .picture = RenderSystem::Current().particleRandom.Range(0, static_cast<int>(sprites.size())),
    };
    if (worldSpace) {
        const Mat4& toWorld = object->LocalToWorld();
        particle.position = toWorld * Vec4(particle.position, 0, 1);
        // The last 0 leaves out the object's position, which would otherwise be added to the
        // velocity.
        particle.velocity = toWorld * Vec4(particle.velocity, 0, 0);
        particle.size *= glm::length(Vec3(toWorld[1]));
    }
    // `Draw` divides by the starting lifetime, so a lifetime of zero must not get in.
    if (lifetime > 0) particles.push_back(particle);
}

void ParticleSystem::MeasureExtent() {
    if (particles.empty()) return;
    float reach = 0; // of a particle of size 1, however it is turned
    for (const SpriteRef& sprite : sprites) {
        // The farther side on each axis gives the farthest corner: a box from (-3, -4) to (1, 2)
        // reaches 5 before it is brought to units.
        reach = std::max(reach, glm::length(glm::max(-sprite->box.Min(), sprite->box.Max())) / PixelsPerUnit);
    }
    if (!sizeOverLife.empty()) reach *= std::ranges::max(sizeOverLife);

    Vec2 low = particles.front().position;
    Vec2 high = low;
    for (const Particle& particle : particles) {
        low = glm::min(low, particle.position - reach * particle.size);
        high = glm::max(high, particle.position + reach * particle.size);
    }
    extent = Rect::Between(low, high);
}

Rect ParticleSystem::Bounds() const {
    // `MeasureExtent` does nothing without particles, so the extent would be that of an earlier
    // step.
    if (particles.empty()) return ToWorld({});
    return worldSpace ? extent : ToWorld(extent);
}

void ParticleSystem::Draw(Batcher& batcher) const {
    const Mat4 toWorld = worldSpace ? Mat4(1) : object->LocalToWorld();
    for (const Particle& particle : particles) {
        const Sprite& sprite = *sprites.at(particle.picture);
        const float progress = 1 - particle.remainingLifetime / particle.startLifetime;
        const float scale = particle.size * Sample(sizeOverLife, progress, 1.0f) / PixelsPerUnit;
        const Vec2 right = DirectionOf(alignToVelocity ? AngleOf(particle.velocity) : particle.rotation) * scale;

        std::vector<Vertex>& quad = batcher.Scratch();
        AddQuad(quad, sprite.box, sprite.uv, Premultiply(color * Sample(colorOverLife, progress, Color{}), additive));
        // `right` is the sprite's x axis, turned and scaled; the vector made from it is the y
        // axis, a quarter turn further.
        for (Vertex& corner : quad) {
            corner.position =
                particle.position + right * corner.position.x + Vec2(-right.y, right.x) * corner.position.y;
        }
        batcher.Draw(quad, toWorld, sprite.texture, material);
    }
}

} // namespace engine
