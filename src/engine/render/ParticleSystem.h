#pragma once

#include <vector>

#include "engine/render/Renderer.h"
#include "engine/render/Sprite.h"

namespace engine {

/// A value drawn afresh for each particle. In content it is one number, or {min, max}.
struct FloatRange {
    FloatRange(float value) : min(value), max(value) {}
    FloatRange(float least, float most) : min(least), max(most) {}

    float min;
    float max;
};

template <>
struct Codec<FloatRange> {
    static FloatRange Read(const Value& value, Reader& /*reader*/) {
        const Vec2 ends = ReadPlain<Vec2>(value);
        return {ends.x, ends.y};
    }
};

struct Particle {
    Vec2 position; ///< in the system's own space, or the world's
    Vec2 velocity;
    float rotation;
    float spin;
    float size;
    float startLifetime;
    float remainingLifetime;
    int picture; ///< an index into the system's sprites
};

/// Emits and draws short-lived sprites. Each leaves in a direction of its own, from `radius` along that direction.
/// Distances are in the object's units, angles in degrees and times in seconds.
class ParticleSystem final : public TintedRenderer {
public:
    static void Describe(TypeInfo<ParticleSystem>& type);

    // These four take in the systems below this one too.
    /// Starts emitting from the beginning.
    void Play();
    /// Stops emitting; the particles live out their time.
    void Stop();
    void Clear();
    /// Emitting, or with particles alive.
    bool IsPlaying() const;

    Rect Bounds() const override;
    void Draw(Batcher& batcher) const override;

    std::vector<Particle> particles; ///< the live ones, free to read and write

    // When
    bool playOnAwake = true; ///< whenever it is activated
    bool loop = false;
    float delay = 0;
    float duration = 0; ///< of the emission, or of each round of it
    int burst = 0;      ///< particles at the start of each round
    float rate = 0;     ///< particles a second
    bool realTime = false;
    bool destroyWhenDone = false; ///< its object, once it has played

    // Where
    float direction = 90;
    float spread = 360;
    bool evenly = false; ///< a burst fans out at equal angles
    FloatRange radius = 0;
    Vec2 box{0};             ///< scatters the starting points over a rectangle
    bool worldSpace = false; ///< particles stay behind when the object moves

    // What
    std::vector<SpriteRef> sprites; ///< each particle takes one
    FloatRange startLifetime = 1;
    FloatRange speed = 0;
    FloatRange size = 1; ///< times the sprite's own
    FloatRange rotation = 0;
    FloatRange spin = 0;
    float drag = 0; ///< speed falls by a factor of e^drag each second
    Vec2 gravity{0};
    bool alignToVelocity = false;     ///< the sprite's +x points where it is going
    std::vector<float> sizeOverLife;  ///< evenly spaced from birth to death
    std::vector<Color> colorOverLife; ///< likewise

private:
    friend class RenderSystem;

    void OnValidate() const override;
    void OnEnable() override;
    void OnDisable() override;

    void Restart();
    void Advance();
    void MoveParticles(float seconds);
    void EmitDue(float seconds);
    void EmitBurst();
    /// `turn` says where in the spread it goes, from 0 to 1.
    void Emit(float turn);
    void MeasureExtent();

    RosterSlot systemSlot;
    bool emitting = false;
    bool hasPlayed = false;
    bool burstDue = false;
    float age = 0;  ///< of this round; negative during the delay
    float owed = 0; ///< the fraction of a particle that the rate has earned
    Rect extent;
};

} // namespace engine
