#include "harness/Escape.h"
#include "support/GameTest.h"

namespace {

using engine::Convex;

Convex Box(Vec2 min, Vec2 max) {
    return {{min, {max.x, min.y}, max, {min.x, max.y}}, 4};
}

/// A 2 x 2 hero at the middle of a 20 x 20 sky, and walls that sweep down across it in two seconds each. A wall is a
/// strip with a gap from `gap.x` to `gap.y`, where it has one.
harness::Threats Walls(int count, std::optional<Vec2> gap) {
    harness::Threats threats{.hero = Box({-1, -1}, {1, 1}), .airspace = Rect::Between({-10, -10}, {10, 10})};
    constexpr int FramesPerWall = 120;
    for (int frame = 0; frame < count * FramesPerWall; ++frame) {
        const float y = 12 - 24 * static_cast<float>(frame % FramesPerWall) / FramesPerWall;
        harness::Threats::Frame& noted = threats.frames.emplace_back();
        noted.seconds = frame == 0 ? 0 : harness::Game::FrameTime;
        if (!gap) {
            noted.shapes.push_back(Box({-20, y}, {20, y + 1}));
            continue;
        }
        noted.shapes.push_back(Box({-20, y}, {gap->x, y + 1}));
        noted.shapes.push_back(Box({gap->y, y}, {20, y + 1}));
    }
    return threats;
}

TEST(EscapeTest, AWallCountsAsAHitOnlyWhereNoGapCanBeReachedInTime) {
    struct Case {
        const char* what;
        int walls;
        std::optional<Vec2> gap;
        float topSpeed;
        std::size_t hits;
    };
    for (const Case& each : std::initializer_list<Case>{
             {"a wall with no gap", 1, std::nullopt, 20, 1},
             {"two walls, one after the other", 2, std::nullopt, 20, 2},
             {"a gap on the way", 1, Vec2(-1.5f, 1.5f), 0, 0},
             {"a gap to fly to", 2, Vec2(6, 9), 20, 0},
             {"a gap too far for a slow hero", 1, Vec2(6, 9), 3, 1},
             {"a gap too narrow for him", 1, Vec2(-0.9f, 0.9f), 20, 1},
         }) {
        harness::Threats threats = Walls(each.walls, each.gap);
        EXPECT_EQ(harness::UnavoidableHits(threats, each.topSpeed).size(), each.hits) << each.what;
    }
}

using EscapeInPlayTest = GameTest;

TEST_F(EscapeInPlayTest, AnEarlyWaveLeavesAWayOut) {
    const harness::Threats threats = harness::ThreatsOfWave(game, harness::AllWaves().front());
    EXPECT_TRUE(std::ranges::any_of(threats.frames, [](const auto& frame) { return !frame.shapes.empty(); }));
    EXPECT_TRUE(threats.airspace.Contains(threats.start));
    EXPECT_EQ(harness::UnavoidableHits(threats, 20), std::vector<float>());
    EXPECT_FALSE(harness::UnavoidableHits(threats, 0).empty()) << "standing still, he is hit";
}

} // namespace
