#include <cmath>

#include "EnemyFixture.h"
#include "engine/physics/Collider.h"
#include "engine/render/LineRenderer.h"

namespace {

class LaneWarningTest : public EnemyFixture {};

/// A member of a wave that comes down a lane, and when its lane was lit and its danger reached the hero.
struct Watch {
    Handle<Object> lane;
    Handle<Enemy> danger;
    double lit = NAN;
    double arrived = NAN;
    bool litOnArrival = false;
    float laneOffset = NAN; ///< of the danger's x from the lane's middle, as it arrives
};

bool IsLit(const Object& lane) {
    return lane.IsActive() && lane.Require<LineRenderer>()->color.a >= 0.5f;
}

float LaneX(const Object& lane) {
    return lane.TransformPoint(lane.Require<LineRenderer>()->positions.front()).x;
}

// Meteors take three quarters of a new hero's health, and rockets half of it when they ram him. Each comes down its
// lane faster than a late eye can follow, so its lane must be lit well before it gets to him.
TEST_F(LaneWarningTest, EachDangerThatComesDownALaneHasItLitASecondBeforeItReachesTheHero) {
    for (const char* wave :
         {"Basic/EnemyWaveBasic17", "Intermediate/EnemyWaveIntermediate1", "Basic/EnemyWaveBasic19"}) {
        SCOPED_TRACE(wave);
        Open();
        harness::StartFlight(game);
        Controller()->isShooting = false;
        const Handle<Object> hero = Plane()->object;
        game.Step();
        const float heroReach = hero->Require<Collider>()->Bounds().Max().y - hero->Position().y; // the view rides on
        hero->Require<Collider>()->enabled = false;

        std::vector<Watch> watches;
        for (const Handle<Object>& member : Send(wave)->Children()) {
            watches.push_back({member->At("Warning/Lane"), member->GetInChildren<Enemy>()});
        }
        const double start = Time::Now();
        const auto allArrived = [&] {
            const double now = Time::Now() - start;
            bool all = true;
            for (Watch& each : watches) {
                if (!std::isnan(each.arrived)) continue;
                if (std::isnan(each.lit) && IsLit(*each.lane)) each.lit = now;
                const Object& body = *each.danger->object;
                if (body.IsActive() && body.Require<Collider>()->Bounds().y <= hero->Position().y + heroReach) {
                    each.arrived = now;
                    each.litOnArrival = IsLit(*each.lane);
                    each.laneOffset = body.Position().x - LaneX(*each.lane);
                }
                all &= !std::isnan(each.arrived);
            }
            return all;
        };
        ASSERT_TRUE(game.RunUntil(allArrived, 12));
        for (const Watch& each : watches) {
            EXPECT_GE(each.arrived - each.lit, 1.0);
            EXPECT_TRUE(each.litOnArrival);
            EXPECT_NEAR(each.laneOffset, 0, 0.3f);
        }
        const Rect lit = watches.back().lane->Require<LineRenderer>()->Bounds();
        const Rect view = Camera::Main()->ViewRect();
        EXPECT_GE(lit.Max().y, view.Max().y - 0.5f) << "it should run from the top of the view";
        EXPECT_LE(lit.y, hero->Position().y - heroReach) << "past the hero";
    }
}

} // namespace
