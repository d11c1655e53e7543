// Whether the enemies leave the hero a way out, for tools and tests.
#pragma once

#include <string>
#include <utility>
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
        std::vector<int> owners;          ///< the threat that each shape is part of, when they are told apart
        std::vector<engine::Convex> guns; ///< ground and water units that are drawn, which shoot but can't ram
    };

    /// The hero's shape about his middle, where he is and where he can go, from the open stage.
    static Threats InOpenStage();

    /// Adds a frame with every enemy shot and plane that can touch the hero now.
    void Note();

    engine::Convex hero;
    Vec2 start{0};
    Rect airspace;
    Rect view; ///< what the camera shows
    std::vector<Frame> frames;
    /// By threat: the frame from which a pilot could know of it, as it or what tells of it first showed; -1 if never.
    std::vector<int> firstShown;

    struct Tracked {
        Handle<Collider> collider;
        int owner = 0;
        Vec2 center{0};
    };
    std::vector<Tracked> tracked; ///< what was noted in the frame before
    /// A sign "Warning" that has shown.
    struct Sign {
        Handle<Object> object;
        int since = 0; ///< the frame in which it last came on
        bool showing = false;
    };
    std::vector<Sign> signs;

private:
    int KnownSince(const Object& part) const;
};

/// The hero holds still and his fire, and nothing can touch him.
void Untouchable();
/// Opens a stage with nothing else in the air and notes the threats of one wave, from its sending until it is gone.
Threats ThreatsOfWave(Game& game, const Wave& wave);
/// Flies a stage of a scene up to its boss with no waves, and notes the threats of its ground and water units.
Threats ThreatsOfGround(Game& game, std::string scene);

/// The moments, in seconds from the first frame, when a hero who sets out from `start` and flies at most
/// `topSpeed` units a second could not have kept clear of every threat. Each spell with no way out counts once.
std::vector<float> UnavoidableHits(const Threats& threats, float topSpeed);

/// The moments when a threat, new to the view, would hit a careful pilot who learns of it `reaction` seconds after it
/// first shows. He stood anywhere that was open to him in the lower third of the view, `gap` units clear of its edges
/// and of every other threat and gun in view, and held still until he learned of it; from then on he flees it at
/// `topSpeed`, knowing its course. Each threat counts once.
std::vector<float> SuddenHits(const Threats& threats, float topSpeed, float reaction, float gap);

} // namespace harness
