#include "harness/Autopilot.h"
#include "support/FlightTest.h"

namespace {

using AutopilotTest = FlightTest;

TEST_F(AutopilotTest, ItCollectsAndDodgesWithEitherKindOfControl) {
    for (const int controlType : {Steering::FingerFollow, Steering::RelativeDrag}) {
        Store::SetInt("ControlType", controlType);
        Open();
        harness::Autopilot autopilot(game);
        autopilot.Fly(3);
        Drop("StarHolder", {6, 3});
        EXPECT_TRUE(autopilot.FlyUntil([&] { return hero.stars == 1; }, 2)) << controlType;

        autopilot.Fly(2);
        const Handle<Object> mine = game.Spawn(R"(
            return { name = "Mine", layer = "EnemyBullet", CircleCollider {}, EnemyDamage { damage = 40 } })");
        mine->SetPosition(Plane()->object->Position() + Vec3(0, 8, 0));
        autopilot.Fly(4);
        EXPECT_EQ(hero.health, hero.healthStart) << controlType;
    }
}

} // namespace
