/*
 * Flies the hero with the harness's autopilot, with and without a human reaction time, and checks
 * what it collects, dodges and answers. Autopilot steers the running game, while Navigator only
 * says where it would go next, so two of them can be compared on the same frames. The last test
 * needs no game: it samples Wander for a minute and measures how far and how fast it drifts.
 */
#include "harness/Autopilot.h"
#include "harness/Navigator.h"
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
        // Nothing draws this mine, yet an autopilot with default senses must avoid it.
        const Handle<Object> mine = game.Spawn(R"(
            return { name = "Mine", layer = "EnemyBullet", CircleCollider {}, EnemyDamage { damage = 40 } })");
        mine->SetPosition(Plane()->object->Position() + Vec3(0, 8, 0));
        autopilot.Fly(4);
        EXPECT_EQ(hero.health, hero.healthStart) << controlType;
    }
}

/// A mine at a place in the world, drawn or not.
Handle<Object> MineAt(harness::Game& game, bool drawn, Vec2 place) {
    const Handle<Object> mine = game.Spawn(fmt::format(R"(
        return {{ name = "Mine", layer = "EnemyBullet", CircleCollider {{}}, EnemyDamage {{ damage = 40 }},
                  {} }})",
                                                       drawn ? R"(SpriteRenderer { sprite = "enemies/mine" })" : ""));
    mine->SetPosition(Vec3(place, 0));
    return mine;
}

TEST_F(AutopilotTest, APersonDodgesOnlyWhatIsDrawn) {
    // Default senses know of things that are not drawn. A reaction time makes the pilot a person,
    // who flies into the hidden mine and loses health.
    struct Case {
        const char* what;
        harness::Senses senses;
        bool drawn;
        bool hit;
    };
    for (const Case& each : {
             Case{"the autopilot, a hidden mine", {}, false, false},
             Case{"a person, a drawn mine", {.reaction = 0.25f}, true, false},
             Case{"a person, a hidden mine", {.reaction = 0.25f}, false, true},
         }) {
        Open();
        harness::Autopilot autopilot(game, each.senses);
        autopilot.Fly(3);
        MineAt(game, each.drawn, Vec2(Plane()->object->Position()) + Vec2(0, 8));
        autopilot.Fly(4);
        EXPECT_EQ(hero.health < hero.healthStart, each.hit) << each.what;
    }
}

TEST_F(AutopilotTest, APersonAnswersAsLateAsHisReaction) {
    TakeOff();
    game.Run(1);
    harness::Navigator autopilot, person({.reaction = 0.25f});
    // The camera's height is taken off, since the place would otherwise change as the view climbs,
    // even with nothing to dodge.
    const auto course = [](harness::Navigator& navigator) {
        return navigator.NextPlace() - Vec2(0, Camera::Main()->object->Position().y);
    };
    // Thirty frames are twice the 15 that a reaction of 0.25 s takes, so both navigators have
    // settled before the mine appears.
    for (int frame = 0; frame < 30; ++frame) {
        course(autopilot);
        course(person);
        game.Step();
    }
    const Vec2 autopilotWas = course(autopilot), personWas = course(person);
    MineAt(game, true, autopilotWas + Vec2(0, Camera::Main()->object->Position().y + 5)); // where it means to be
    int autopilotAnswered = 0, personAnswered = 0;
    // Frames count from 1, because 0 stands for no answer yet. A course that shifts by more than 1
    // unit is taken as the answer.
    for (int frame = 1; frame <= 30; ++frame) {
        game.Step();
        if (!autopilotAnswered && glm::distance(course(autopilot), autopilotWas) > 1) autopilotAnswered = frame;
        if (!personAnswered && glm::distance(course(person), personWas) > 1) personAnswered = frame;
    }
    EXPECT_GT(autopilotAnswered, 0);
    EXPECT_LE(autopilotAnswered, 4); // the frames between its decisions
    // 0.25 s at 60 frames a second is 15 frames, with one allowed either way. It is measured from
    // the autopilot's answer and not from the mine.
    EXPECT_GE(personAnswered, autopilotAnswered + 14);
    EXPECT_LE(personAnswered, autopilotAnswered + 16);
}

TEST(WanderTest, AHandMissesByNoMoreThanItsReachAndDriftsSmoothly) {
    constexpr float Reach = 1;
    for (const std::uint64_t seed : {1, 2, 3}) {
        const harness::Wander wander(Reach, seed);
        float furthest = 0, quickest = 0;
        Vec2 before = wander.At(0);
        for (int frame = 1; frame < 60 * 60; ++frame) {
            const Vec2 miss = wander.At(static_cast<float>(frame) / 60);
            furthest = std::max(furthest, glm::length(miss));
            // Times 60 turns the distance covered in a frame into units a second: 0.05 in a frame
            // is 3, under the limit of 5.
            quickest = std::max(quickest, glm::distance(miss, before) * 60);
            before = miss;
        }
        EXPECT_LE(furthest, Reach * 1.0001f) << seed;
        EXPECT_GT(furthest, Reach * 0.7f) << seed << ": it should use most of its reach";
        EXPECT_LT(quickest, Reach * 5) << seed << ": units a second, as a hand drifts";
    }
    EXPECT_NE(harness::Wander(Reach, 1).At(10), harness::Wander(Reach, 2).At(10));
    EXPECT_EQ(harness::Wander(0, 1).At(10), Vec2(0));
}

} // namespace
