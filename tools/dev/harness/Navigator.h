#pragma once

#include <vector>

#include "engine/physics/Collider.h"
#include "game/core/Prelude.h"

namespace harness {

/// The autopilot's eyes and judgement: it watches what moves around the hero and picks the place to fly to, which is
/// under a target or on a pick-up, and out of the way of whatever would hit him. All places are relative to the
/// scrolling view.
class Navigator {
public:
    /// Call it once a frame. Returns a place in the world.
    Vec2 NextPlace();

private:
    enum class Kind { Danger, Enemy, Target, PickUp };

    struct Sighting {
        Handle<Collider> collider;
        Kind kind = Kind::Danger;
        Vec2 center{0}, halfSize{0};
        Vec2 velocity{0};
    };

    void Look(Vec2 origin);
    void LookForWarnings(Vec2 origin);
    Vec2 Wish() const;
    float Risk(Vec2 place) const;
    Vec2 SafestNear(Vec2 wish) const;

    std::vector<Sighting> sightings;
    Vec2 plane{0};
    Vec2 goal{0};
    Rect airspace;
};

} // namespace harness
