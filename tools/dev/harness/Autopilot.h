#pragma once

#include <functional>

#include "harness/Game.h"
#include "harness/Navigator.h"

namespace harness {

/// Plays a flight by touch input alone. It taps the start circle, aims, dodges and collects, hurries the boss's talk,
/// and takes the way on from every panel. Outside a flight it lets the game run.
class Autopilot {
public:
    explicit Autopilot(Game& game, const Senses& senses = {}) : game(game), navigator(senses) {}

    /// Plays one frame.
    void Step();
    /// Plays until the condition holds; false when the time runs out first.
    [[nodiscard]] bool FlyUntil(const std::function<bool()>& condition, float limitSeconds);
    void Fly(float seconds);

    /// Mends the hero each frame: the one thing it does that no finger can.
    bool heals = false;

private:
    void MoveFinger();
    void Steer();
    /// These two act a few times a second, so that the game has answered before they are tried again.
    void Retouch(Vec2 point);
    void TapButton(std::string_view path);

    Game& game;
    Navigator navigator;
};

} // namespace harness
