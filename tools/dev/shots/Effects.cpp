/*
 * Lays out the visual effects side by side on a plain green background. Each shot hands a fragment
 * of Lua to ShowOverGrass, which wraps it in a scene with a camera and spawns it. Short bursts are
 * pictured after a few steps, while looping effects get two seconds to build up.
 */
#include "Shots.h"

namespace {

void ShowOverGrass(harness::Game& game, std::string_view objects) {
    // The doubled braces come out of fmt as single ones, and the lone pair takes the objects.
    // Braces inside the objects need no doubling, because fmt does not parse its arguments. The
    // objects must be comma-separated Lua table entries that may use fx.
    game.Spawn(fmt::format(R"(
        local fx = require "fx"
        return {{ {{ name = "Camera", Camera {{ backgroundColor = "#74a35e" }} }}, {} }})",
                           objects));
}

const dev::ShotSet effects([](dev::Shots& shots) {
    shots.push_back({"effect-bursts", [](harness::Game& game) {
                         ShowOverGrass(game, R"(
                             fx.explosion { size = "tiny", position = { -9, 17 } },
                             fx.explosion { size = "small", position = { -3, 17 }, color = "#ff8a1c" },
                             fx.explosion { size = "medium", position = { 6, 17 } },
                             fx.explosion { size = "large", position = { -5, 7 }, color = "#7847bd" },
                             fx.explosion { size = "huge", position = { 0, -11 } },
                             fx.hitSparks { position = { 4, 9 } }, fx.sparkleBurst { position = { 9, 9 } },
                             fx.splash { position = { 4, 2 } }, fx.ring { position = { 9, 2 }, radius = 3 })");
                         game.Step(8);
                     }});
    shots.push_back({"effect-loops", [](harness::Game& game) {
                         ShowOverGrass(game, R"(
                             fx.smokeTrail { position = { -8, 16 } }, fx.fireTrail { position = { -3, 16 } },
                             fx.wreckFire { position = { 3, 14 } }, fx.sparkles { position = { 9, 15 } },
                             fx.glow { position = { 0, 6 }, color = "#2fdcff" },
                             fx.chainExplosions { position = { 0, -9 } })");
                         game.Run(2);
                     }});
});

} // namespace
