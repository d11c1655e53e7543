/*
 * Pictures each stage scene at four points of a flight: near the start, midway, and late in stages
 * 2 and 3. The autopilot flies until enough terrain pieces have passed and then for some seconds
 * more.
 */
#include "Shots.h"
#include "game/gameplay/stage/LevelGenerator.h"
#include "harness/Autopilot.h"
#include "harness/Flight.h"

namespace {

/// A shot of a stage that the autopilot has flown for so many pieces and seconds.
dev::Shot Flown(std::string name, const char* scene, int stage, int pieces, float seconds) {
    return {std::move(name), [=](harness::Game& game) {
                harness::SetUpgradeLevels(2);
                harness::OpenStage(game, stage, scene);
                harness::Autopilot pilot(game);
                pilot.heals = true;
                // Tests for the exact count, and gives up at the limit of 200 with a failure
                // rather than picturing the wrong place. With 0 pieces the condition can hold from
                // the outset.
                if (!pilot.FlyUntil([=] { return LevelGenerator::terrainsPassed == pieces; }, 200))
                    Fail("it got stuck");
                pilot.Fly(seconds);
            }};
}

std::string Hyphenated(std::string_view name) {
    std::string words;
    for (const char letter : name) {
        // A capital gets a hyphen unless it comes first, so DarkWoods becomes dark-woods.
        if (std::isupper(letter) && !words.empty()) words += '-';
        words += static_cast<char>(std::tolower(letter));
    }
    return words;
}

const dev::ShotSet stages([](dev::Shots& shots) {
    for (const char* scene : harness::StageScenes) {
        const std::string name = "stage-" + Hyphenated(scene);
        shots.push_back(Flown(name, scene, 1, 0, 3.5f));
        shots.push_back(Flown(name + "-midway", scene, 4, 4, 4));
        shots.push_back(Flown(name + "-before-the-ship", scene, 2, 7, 9));
        shots.push_back(Flown(name + "-before-the-tank", scene, 3, 7, 9));
    }
});

} // namespace
