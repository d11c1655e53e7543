#pragma once

#include <array>
#include <cstdint>
#include <deque>
#include <vector>

#include "engine/physics/Collider.h"
#include "game/core/Prelude.h"

namespace harness {

/// How a pilot takes in the sky and answers it. The default sees everything near the hero at once and flies true; a
/// person sees only what is drawn, answers a moment late and aims less surely.
struct Senses {
    /// Whether anything is held back from the pilot.
    bool IsHuman() const { return reaction > 0 || aimError > 0; }

    float reaction = 0; ///< seconds between seeing a thing and acting on it
    float aimError = 0; ///< units: the most by which the hand misses the place it means
    std::uint64_t seed = 1;
};

/// Whether a camera draws the object, or what is drawn for it: its children, or else its parent's.
bool IsDrawn(Object& object);

/// A hand's slow, smooth wander about the place it means, never further from it than its reach.
class Wander {
public:
    Wander(float reach, std::uint64_t seed);

    /// The miss at a moment, in seconds.
    Vec2 At(float seconds) const;

private:
    struct Wave {
        float amplitude, hertz, phase;
    };

    float reach;
    std::array<std::array<Wave, 3>, 2> axes{}; // a few slow waves for each of x and y
};

/// The autopilot's eyes and judgement: it watches what moves around the hero and picks the place to fly to, which is
/// under a target or on a pick-up, and out of the way of whatever would hit him. All places are relative to the
/// scrolling view.
class Navigator {
public:
    explicit Navigator(const Senses& senses = {});

    /// Call it once a frame. Returns a place in the world.
    Vec2 NextPlace();

private:
    enum class Kind { Danger, Enemy, Target, PickUp };

    struct Sighting {
        Handle<Collider> collider;
        Kind kind = Kind::Danger;
        Vec2 center{0}, halfSize{0};
        Vec2 velocity{0};
        bool star = false;
    };

    /// What the pilot saw in one frame.
    struct View {
        std::vector<Sighting> sightings;
        Vec2 plane{0};
    };

    void Look(Vec2 origin);
    void LookForWarnings(Vec2 origin);
    /// What the pilot acts on now: the sky and the hero as they were seen `Senses::reaction` seconds ago.
    const View& Seen() const { return memory.front(); }
    Vec2 Wish() const;
    float Risk(Vec2 place) const;
    Vec2 SafestNear(Vec2 wish) const;

    Senses senses;
    Wander wander;
    std::vector<Sighting> sightings;
    std::deque<View> memory; // the last frames', oldest first
    Vec2 goal{0};
    Rect airspace;
};

} // namespace harness
