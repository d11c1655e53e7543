#include <cmath>

#include "EnemyFixture.h"
#include "engine/physics/Collider.h"
#include "engine/render/LineRenderer.h"

namespace {

/// A stage at its start, with a hero who cannot be hit, and how far above and below his middle he can be hit.
class LaneWarningTest : public EnemyFixture {
protected:
    void SetUp() override {
        EnemyFixture::SetUp();
        harness::StartFlight(game);
        Controller()->isShooting = false;
        game.Step();
        heroReach = Hero()->Require<Collider>()->Bounds().Max().y - Hero()->Position().y;
        Hero()->Require<Collider>()->enabled = false;
    }

    static Handle<Object> Hero() { return Plane()->object; }

    /// Whether a body is in the hero's row, which rides up with the view.
    bool IsInHerosRow(Object& body) const {
        const Rect reach = body.Require<Collider>()->Bounds();
        const float row = Hero()->Position().y;
        return reach.y <= row + heroReach && reach.Max().y >= row - heroReach;
    }

    float heroReach = 0;
};

bool IsLit(const Object& lane) {
    return lane.IsActive() && lane.Require<LineRenderer>()->color.a >= 0.5f;
}

/// Where the lane is at a height of the world.
float LaneXAt(const Object& lane, float y) {
    const auto& ends = lane.Require<LineRenderer>()->positions;
    const Vec2 from = lane.TransformPoint(ends.front());
    const Vec2 to = lane.TransformPoint(ends.back());
    return Lerp(from.x, to.x, (y - from.y) / (to.y - from.y));
}

/// A member of a wave that is warned of, and when its lane was lit and its danger reached the hero's row.
struct Watch {
    Handle<Object> lane;
    Handle<Enemy> danger;
    double lit = NAN;
    double arrived = NAN;
    bool litOnArrival = false;
    float laneOffset = NAN; ///< of the danger from its lane, as it arrives
};

// Meteors take three quarters of a new hero's health, and rockets and the planes that overtake him from behind up to
// half of it when they ram him. Each comes faster than a late eye can follow, so its lane must be lit well before.
TEST_F(LaneWarningTest, EachDangerThatIsWarnedOfHasItsLaneLitASecondBeforeItReachesTheHerosRow) {
    for (const char* wave : {"Basic/EnemyWaveBasic17", "Intermediate/EnemyWaveIntermediate1", "Basic/EnemyWaveBasic19",
                             "Intermediate/EnemyWaveIntermediate8"}) {
        SCOPED_TRACE(wave);
        std::vector<Watch> watches;
        const Handle<Object> sent = Send(wave);
        for (const Handle<Object>& member : sent->Children()) {
            watches.push_back({member->At("Warning/Lane"), member->GetInChildren<Enemy>()});
        }
        const double start = Time::Now();
        const auto allArrived = [&] {
            const double now = Time::Now() - start;
            bool all = true;
            for (Watch& each : watches) {
                if (!std::isnan(each.arrived)) continue;
                if (std::isnan(each.lit) && IsLit(*each.lane)) each.lit = now;
                Object& body = *each.danger->object;
                if (body.IsActive() && IsInHerosRow(body)) {
                    each.arrived = now;
                    each.litOnArrival = IsLit(*each.lane);
                    each.laneOffset = body.Position().x - LaneXAt(*each.lane, body.Position().y);
                }
                all &= !std::isnan(each.arrived);
            }
            return all;
        };
        ASSERT_TRUE(game.RunUntil(allArrived, 12));
        for (const Watch& each : watches) {
            EXPECT_GE(each.arrived - each.lit, 1.0);
            EXPECT_TRUE(each.litOnArrival);
            EXPECT_NEAR(each.laneOffset, 0, 0.5f);
        }
        ASSERT_TRUE(game.RunUntil([&] { return !sent; }, 12));
    }
}

TEST_F(LaneWarningTest, AMeteorsLaneRunsThroughTheWholeViewToItsWhistleAndGoesOutWithIt) {
    const Handle<Object> member = Send("Basic/EnemyWaveBasic17")->Child(0);
    const Handle<Object> lane = member->At("Warning/Lane");
    ASSERT_TRUE(game.RunUntil([&] { return IsLit(*lane); }));
    EXPECT_TRUE(SoundManager::Instance()->meteorMovement->IsPlaying());
    const Rect lit = lane->Require<LineRenderer>()->Bounds();
    const Rect view = Camera::Main()->ViewRect();
    EXPECT_GE(lit.Max().y, view.Max().y - 0.5f);
    EXPECT_LE(lit.y, view.y + 0.5f);

    Kill(member->GetInChildren<Enemy>());
    game.Step();
    EXPECT_FALSE(IsLit(*lane));
}

} // namespace
