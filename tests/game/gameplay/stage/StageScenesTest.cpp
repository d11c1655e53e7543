/*
 * Flies through each stage scene and checks that it can be played, that its ground has no gaps,
 * and that bosses and units stand on the right surface. The suite is parameterized by scene name,
 * so every test runs once per look. IsOver finds the surface under a point from the sprites, and
 * RushUntil speeds the world up while checking the pieces on every frame.
 */
#include "engine/render/SpriteGroup.h"
#include "game/gameplay/enemies/EnemyBase.h"
#include "harness/Autopilot.h"
#include "support/FlightTest.h"

namespace {

class StageScenesTest : public FlightTest, public testing::WithParamInterface<const char*> {
protected:
    /// Whether a sprite whose id is `id` lies under a point.
    static bool IsOver(std::string_view id, Vec2 point, const std::vector<Handle<SpriteGroup>>& groups) {
        for (const Handle<SpriteGroup>& group : groups) {
            // The point goes into the group's space, then each sprite's own offset and scale are
            // undone, and the result is turned into pixels to match the sprite's box. At offset 1
            // and scale 2, a local 5 becomes 2 units.
            const Vec2 local = group->object->InverseTransformPoint({point, 0});
            for (const SpriteGroup::Member& member : group->Members()) {
                const std::string_view name = member.sprite->name;
                const Vec2 inSprite = (local - member.position) / member.scale * PixelsPerUnit;
                // Compares what follows the first slash. Without a slash, find returns npos, and
                // adding 1 wraps to 0, so the whole name is compared.
                if (name.substr(name.find('/') + 1) == id && member.sprite->box.Contains(inSprite)) return true;
            }
        }
        return false;
    }

    /// Flies on at several times the usual speed. The ground must fill the view, and no piece may move in sight.
    void RushUntil(const std::function<bool()>& arrived) {
        const auto pieces = Scenes::FindAllByType<MoveBg>();
        std::vector<Rect> spans(pieces.size());
        GameManager::Instance()->speed = 60;
        for (int frame = 0; !arrived(); ++frame) {
            // Ends the test with a failure if the goal is never reached, instead of looping
            // forever.
            ASSERT_LT(frame, 1000);
            // Spans and view are both taken before the step, so that they describe the same
            // moment.
            for (std::size_t i = 0; i < pieces.size(); ++i) spans[i] = SpanOf(*pieces[i]);
            const Rect view = Camera::Main()->ViewRect();
            game.Step();
            for (std::size_t i = 0; i < pieces.size(); ++i) {
                const Rect span = SpanOf(*pieces[i]);
                // A piece may change its place only if it was out of view before and is still out
                // of view after.
                ASSERT_TRUE(span == spans[i] || !(span.Overlaps(view) || spans[i].Overlaps(view)));
            }
            // At the bottom, middle and top of the view some piece must cover the centre line.
            for (const float y : {view.y, view.Center().y, view.Max().y}) {
                ASSERT_TRUE(std::ranges::any_of(spans, [y](const Rect& span) { return span.Contains({0, y}); })) << y;
            }
        }
    }

    static Rect SpanOf(const MoveBg& piece) {
        // A piece reaches from its own position up to its snap point, where the next one joins.
        return Rect::Between({-18, piece.object->Position().y}, {18, piece.object->At("SnapObject")->Position().y});
    }
};

TEST_P(StageScenesTest, IsFlownToBossTime) {
    harness::OpenStage(game, 4, GetParam());
    harness::Autopilot pilot(game);
    pilot.heals = true;
    ASSERT_TRUE(pilot.FlyUntil([] { return GameManager::Instance()->bossTime; }, 90));
    EXPECT_GT(hero.score, 500) << "there was little to shoot";
}

TEST_P(StageScenesTest, LeadsWithoutAGapToTheGroundThatEachBossNeeds) {
    for (int stage = 1; stage <= 9; ++stage) { // three chains for each kind of boss
        SCOPED_TRACE(fmt::format("stage {}", stage));
        harness::OpenStage(game, stage, GetParam());
        harness::ClearSkies();
        harness::StartFlight(game);
        // A failed assertion inside RushUntil only leaves that function; this wrapper ends the
        // test as well.
        ASSERT_NO_FATAL_FAILURE(RushUntil([] { return Controller()->bossTimePart; }));

        const auto scenery = Scenes::FindAllByType<SpriteGroup>();
        const Rect view = Camera::Main()->ViewRect();
        // Every third stage has a tank for a boss and needs land; planes and ships get water.
        const std::string_view ground = stage % 3 == 0 ? "land" : "water";
        EXPECT_TRUE(IsOver(ground, view.Center(), scenery) && IsOver(ground, {0, view.Max().y}, scenery));
        // Flies on past the boss's ground, so that the joins after it are checked too.
        ASSERT_NO_FATAL_FAILURE(RushUntil([] { return LevelGenerator::terrainsPassed == 12; }));
    }
}

TEST_P(StageScenesTest, PutsShipsOnWaterAndEverythingElseOnLand) {
    harness::OpenStage(game, 1, GetParam());
    int units = 0;
    for (const Handle<MoveBg>& piece : Scenes::FindAllByType<MoveBg>()) {
        const auto scenery = piece->object->GetAllInChildren<SpriteGroup>();
        for (const Handle<EnemyBase>& unit : piece->object->GetAllInChildren<EnemyBase>()) {
            const std::string path = unit->object->Path();
            const bool isShip = path.find("Ship") != std::string::npos;
            EXPECT_TRUE(IsOver(isShip ? "water" : "land", unit->object->Position(), scenery)) << path;
            ++units;
        }
    }
    // Keeps the test from passing on a scene where few or no units were found.
    EXPECT_GE(units, 32);
}

// The scene's name becomes the suffix of each test's name, so a failure shows which look it
// belongs to.
INSTANTIATE_TEST_SUITE_P(Looks, StageScenesTest, testing::ValuesIn(harness::StageScenes),
                         [](const auto& each) { return std::string(each.param); });

} // namespace
