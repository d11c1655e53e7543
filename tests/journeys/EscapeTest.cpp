/*
 * Checks the search for hits that a hero cannot escape, first on threats made by hand and then on
 * waves of the game. Walls and FallingShot build Threats frame by frame, from the time since the
 * last frame and the shapes in the air. UnavoidableHits asks whether a path within a top speed
 * gets through; SuddenHits also makes the pilot wait until a shot is shown and his reaction time
 * has passed.
 */
#include <ranges>

#include "harness/Escape.h"
#include "support/GameTest.h"

namespace {

using engine::Convex;

// The corners run round the box in order, so that they outline a convex shape; min has to be the
// lower left one.
Convex Box(Vec2 min, Vec2 max) {
    return {{min, {max.x, min.y}, max, {min.x, max.y}}, 4};
}

/// A 2 x 2 hero at the middle of a 20 x 20 sky, and walls that sweep down across it in two seconds each. A wall is a
/// strip with a gap from `gap.x` to `gap.y`, where it has one.
harness::Threats Walls(int count, std::optional<Vec2> gap) {
    harness::Threats threats{.hero = Box({-1, -1}, {1, 1}), .airspace = Rect::Between({-10, -10}, {10, 10})};
    constexpr int FramesPerWall = 120;
    for (int frame = 0; frame < count * FramesPerWall; ++frame) {
        // The lower edge goes from 12, above the sky, to -11.8 in the last frame, so a wall begins
        // and ends outside. That is 0.2 units a frame.
        const float y = 12 - 24 * static_cast<float>(frame % FramesPerWall) / FramesPerWall;
        harness::Threats::Frame& noted = threats.frames.emplace_back();
        noted.seconds = frame == 0 ? 0 : harness::Game::FrameTime;
        if (!gap) {
            // The strip reaches 20 to each side, twice as far as the sky, so nobody can fly round
            // it.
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
    // The hero is 2 wide, so a gap of 3 at the middle lets him through standing still and one of
    // 1.8 does not. For the gap from 6 to 9 his centre must reach 7: at speed 20 that takes 0.35
    // s, but at speed 3 a whole sweep of 2 s brings him only 6 units.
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

/// A 2 x 2 hero in a 20 x 20 view that he may fly all over, and a 2 x 2 shot that falls straight down onto his middle,
/// at `speed`, from `from`. It shows `shown` frames after it comes into being, or before, when a sign told of it; with
/// no `shown` it is never drawn.
harness::Threats FallingShot(float from, float speed, std::optional<int> shown) {
    harness::Threats threats{.hero = Box({-1, -1}, {1, 1}),
                             .start = {0, -8},
                             .airspace = Rect::Between({-10, -10}, {10, 10}),
                             .view = Rect::Between({-10, -10}, {10, 10})};
    constexpr int Frames = 240;
    constexpr int Born = 90;
    // -1 stands for never drawn, so Born + shown must not fall below 0. A sign 60 frames ahead
    // gives frame 30.
    threats.firstShown.push_back(shown ? Born + *shown : -1);
    for (int frame = 0; frame < Frames; ++frame) {
        harness::Threats::Frame& noted = threats.frames.emplace_back();
        noted.seconds = frame == 0 ? 0 : harness::Game::FrameTime;
        const float y = from - speed * static_cast<float>(frame - Born) * harness::Game::FrameTime;
        if (frame < Born || y < -12) continue;
        noted.shapes.push_back(Box({-1, y - 1}, {1, y + 1}));
        // Owners are pushed together with shapes, so that the two lists stay in step.
        noted.owners.push_back(0);
    }
    return threats;
}

TEST(EscapeTest, AShotIsTooSuddenWhenItCanReachACarefulPilotBeforeHeAnswers) {
    struct Case {
        const char* what;
        float from, speed;
        std::optional<int> shown;
        float reaction;
        std::size_t hits;
    };
    // The quick shot falls 8 units before it touches him, which takes 0.32 s. After a reaction of
    // 0.25 s he has 0.07 s left, or 1.4 units at speed 20, and he needs 2 to get clear sideways.
    for (const Case& each : std::initializer_list<Case>{
             {"a shot that shows far above him", 9, 10, 0, 0.25f, 0},
             {"a quick shot that shows close above him", 2, 25, 0, 0.25f, 1},
             {"the same, to a pilot who answers at once", 2, 25, 0, 0, 0},
             {"the same, told of by a sign a second before", 2, 25, -60, 0.25f, 0},
             {"a slow shot that is never drawn", 9, 10, std::nullopt, 0.25f, 1},
         }) {
        const harness::Threats threats = FallingShot(each.from, each.speed, each.shown);
        // Each shot can be escaped by one who knows of it beforehand, so the sudden hits below
        // come from late knowledge alone.
        EXPECT_EQ(harness::UnavoidableHits(threats, 20).size(), 0) << each.what;
        EXPECT_EQ(harness::SuddenHits(threats, 20, each.reaction, 0.5f).size(), each.hits) << each.what;
    }
}

using EscapeInPlayTest = GameTest;

TEST_F(EscapeInPlayTest, AnEarlyWaveLeavesAWayOut) {
    const harness::Threats threats = harness::ThreatsOfWave(game, harness::AllWaves().front());
    // Without a single shape in the air, the checks for no hits would pass and prove nothing.
    EXPECT_TRUE(std::ranges::any_of(threats.frames, [](const auto& frame) { return !frame.shapes.empty(); }));
    EXPECT_TRUE(threats.airspace.Contains(threats.start));
    EXPECT_EQ(harness::UnavoidableHits(threats, 20), std::vector<float>());
    EXPECT_FALSE(harness::UnavoidableHits(threats, 0).empty()) << "standing still, he is hit";
    EXPECT_EQ(harness::SuddenHits(threats, 20, 0.25f, 2), std::vector<float>());
}

TEST_F(EscapeInPlayTest, FireballsAreKnownFromTheirSigns) {
    const std::vector<harness::Wave> waves = harness::AllWaves();
    const harness::Threats threats =
        harness::ThreatsOfWave(game, *std::ranges::find(waves, "basic-17", &harness::Wave::name));
    // An ASSERT, because the minimum below needs at least one sign.
    ASSERT_EQ(threats.signs.size(), 3);
    const int firstSign = std::ranges::min(threats.signs | std::views::transform(&harness::Threats::Sign::since));
    // Leaves out the -1 of things that were never drawn, which would otherwise be the minimum.
    auto known = threats.firstShown | std::views::filter([](int frame) { return frame >= 0; });
    EXPECT_EQ(std::ranges::min(known), firstSign) << "the first fireball is known as its sign shows";
}

} // namespace
