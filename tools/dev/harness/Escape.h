// Whether the enemies leave the hero a way out, for tools and tests.
#pragma once

#include <vector>

#include "engine/physics/Collider.h"
#include "game/core/Prelude.h"
#include "harness/Game.h"
#include "harness/Waves.h"

namespace harness {

/// What could have hit the hero, frame by frame, relative to the scrolling view.
struct Threats {
    struct Frame {
        float seconds = 0; ///< of game time since the one before
        std::vector<engine::Convex> shapes;
    };

    /// The hero's shape about his middle, where he is and where he can go, from the open stage.
    static Threats InOpenStage();

    /// Adds a frame with every enemy shot and plane that can touch the hero now.
    void Note();

    engine::Convex hero;
    Vec2 start{0};
    Rect airspace;
    std::vector<Frame> frames;
};

/// The hero holds still and his fire, and nothing can touch him.
void Untouchable();
/// Opens a stage with nothing else in the air and notes the threats of one wave, from its sending until it is gone.
Threats ThreatsOfWave(Game& game, const Wave& wave);

/// The moments, in seconds from the first frame, when a hero who sets out from `start` and flies at most
/// `topSpeed` units a second could not have kept clear of every threat. Each spell with no way out counts once.
std::vector<float> UnavoidableHits(const Threats& threats, float topSpeed);

} // namespace harness
