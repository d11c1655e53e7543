/*
 * Pictures the five comic panels, one shot each.
 */
#include "Shots.h"

namespace {

const dev::ShotSet comic([](dev::Shots& shots) {
    for (int panel = 1; panel <= 5; ++panel) {
        shots.push_back({fmt::format("comic-{}", panel), [panel](harness::Game& game) {
                             game.Open("ComicScene");
                             // Stops one second before each multiple of four: panel 1 at 3
                             // seconds, panel 5 at 19.
                             game.Run(4 * static_cast<float>(panel) - 1);
                             if (panel == 4) game.Tap({360, 640}); // brings up the skip label
                         }});
    }
});

} // namespace
