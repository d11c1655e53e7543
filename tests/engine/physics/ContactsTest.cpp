/*
 * Steps the physics with probes on the colliding objects and compares the notes of who touched
 * whom. Add places an object and clears the notes of its start; Next runs one step and returns
 * what was heard since. Contacts are therefore checked as exact text, in order, and an empty
 * string means that nothing happened. Queries are tested apart, with no step at all.
 */
#include "engine/physics/Physics.h"
#include "support/Probe.h"

namespace {

class Touching : public ProbeTest {
protected:
    Handle<Object> Add(std::string_view name, Vec2 at, std::string_view items = "CircleCollider { radius = 1 }") {
        const Handle<Object> object = game.Spawn(fmt::format(
            R"(return {{ name = "{}", position = {{ {}, {}, 9 }}, Probe {{}}, {} }})", name, at.x, at.y, items));
        // Starts the object's own probe now, so that its start is not mixed in with the first
        // contacts. Probes on children are not started here, which is why "hand.start" turns up
        // later.
        object->Get<Probe>()->EnsureStarted();
        Heard();
        return object;
    }

    std::string Next() {
        game.Step();
        return Heard();
    }
};

TEST_F(Touching, SwitchingAColliderRaisesExitAndAFreshEnter) {
    Add("a", {0, 0});
    // Two circles of radius 1 with centres 1.9 apart overlap by 0.1.
    const Handle<Object> b = Add("b", {1.9f, 0});
    EXPECT_EQ(Next(), "a.enter:b b.enter:a");
    EXPECT_EQ(Next(), "");

    // Off and on again between two steps still counts as parting, though the circles never moved.
    b->Get<Collider>()->enabled = false;
    b->Get<Collider>()->enabled = true;
    EXPECT_EQ(Next(), "a.exit b.exit a.enter:b b.enter:a");
    b->DestroyNow();
    EXPECT_EQ(Next(), "b.disable b.destroy a.exit");
}

TEST_F(Touching, ShapesFollowTheirObjectsAndOnlyTheirOwnObjectsHear) {
    const Handle<Object> arm =
        Add("arm", {0, 0}, R"({ name = "hand", Probe {}, BoxCollider { size = { 2, 1 }, offset = { 3, 0 } } })");
    Add("ball", {0, 8});
    EXPECT_EQ(Next(), "hand.start");
    // The hand's box spans 2 to 4 along the arm. Doubled it spans 4 to 8, and turned it points up,
    // into the ball that covers 7 to 9. Neither change alone would reach it. The arm has a probe
    // too, but hears nothing of its child's contact.
    arm->Rotate(90);
    arm->SetLocalScale({2, 1, 1});
    EXPECT_EQ(Next(), "hand.enter:ball ball.enter:hand");
}

TEST_F(Touching, NothingTouchesAcrossTheLayerTableOrWhilePaused) {
    Add("a", {0, 0});
    const Handle<Object> b = Add("b", {0, 0}, R"(layer = "Hero", CircleCollider {})");
    EXPECT_EQ(Next(), "");
    b->layer = 0;
    // The layers now allow the contact, but a paused step raises nothing; the enter comes with the
    // first step after time resumes.
    Time::SetScale(0);
    EXPECT_EQ(Next(), "");
    Time::SetScale(1);
    EXPECT_EQ(Next(), "a.enter:b b.enter:a");
}

TEST_F(Touching, AShotThatOneTargetUsesUpDoesNotReachTheNext) {
    const Handle<Object> shot = Add("shot", {0, 0});
    // The shot overlaps both targets, 1.5 away with radii adding up to 2. Moving it away inside
    // the first enter has to cancel the second contact found in the same step.
    Add("a", {-1.5f, 0})->Get<Probe>()->onEnter = [&] { shot->SetPosition({-1000, 0, 0}); };
    Add("b", {1.5f, 0});
    EXPECT_EQ(Next(), "shot.enter:a a.enter:shot");
}

TEST_F(Touching, AFastShotDoesNotTunnelButAJumpIsNoFlight) {
    Add("wall", {0, 0}, "EdgeCollider { points = { { -5, 0 }, { 5, 0 } } }");
    const Handle<Object> shot = Add("shot", {0, 30}, "CircleCollider { radius = 0.1, fast = true }");
    game.Step();
    // From 30 to -3 is 33 units across the wall, too far to count as flight. The next move, from
    // -3 to 4, crosses it in 7 and does touch, though the shot overlaps the wall at neither end.
    shot->SetPosition({0, -3, 0});
    EXPECT_EQ(Next(), "");
    shot->SetPosition({0, 4, 0});
    EXPECT_EQ(Next(), "wall.enter:shot shot.enter:wall");
}

TEST_F(Touching, QueriesFindWhatIsThereNow) {
    const Handle<Object> far = Add("far", {0, 9}, "BoxCollider {}, TapCollider { size = 30 }");
    const Handle<Object> near = Add("near", {0, 5}, "CircleCollider {}, TapCollider { size = 2 }");
    // Brings this one to depth 8, in front of the other at 9. Both tap areas cover (0, 5), so
    // depth decides which is picked.
    near->Translate({0, 0, -1});
    EXPECT_EQ(Physics::Raycast({0, 0}, {0, 1}, 20)->object, near);
    EXPECT_FALSE(Physics::Raycast({0, 0}, {0, 1}, 4));
    // The far object's tap area reaches over the origin, yet only the near circle is found:
    // overlap queries pass over tap areas.
    EXPECT_EQ(Physics::OverlapCircle({0, 0}, 5).size(), 1U);
    EXPECT_EQ(Physics::Pick({0, 5, 0}, 35)->object, near);
    EXPECT_EQ(Physics::Pick({3, 5, 0}, 35)->object, far);
    // A reach of 8 stops short of the far object's depth of 9.
    EXPECT_FALSE(Physics::Pick({3, 5, 0}, 8));
}

} // namespace
