/*
 * Runs clips, an animator and a tween on probe objects and checks the values and events they
 * produce as game time passes. SetUp spawns a fresh probe with a ClipPlayer and a child lamp for
 * each test. A test starts something, moves time on with game.Run, then compares positions with
 * values worked out from the keys. Heard returns the notes since it was last asked, so the order
 * of the calls to it matters.
 */
#include "engine/animation/Animator.h"
#include "engine/animation/ClipPlayer.h"
#include "engine/animation/Tween.h"
#include "support/Probe.h"

namespace {

class Animation : public ProbeTest {
protected:
    void SetUp() override {
        // A track names an object by path ("." is the player's own), a property, then keys of time
        // and value: Slide takes x from 0 to 10 in one second.
        probe = SpawnProbe(R"(ClipPlayer { default = "Slide", clips = {
            Slide = { { ".", "position.x", { 0, 0 }, { 1, 10 } },
                      events = { { 0, "Note", "first" }, { 0.5, "Note", "middle" }, { 1, "Note", "last" } } },
            Fill = { { ".", "Probe.amount", { 0, 0 }, { 1, 4, "InQuad" } } },
            Lap = { wrap = "Loop", length = 0.5, events = { { 0, "Note", "first" }, { 0.5, "Note", "last" } } },
            Curve = { { ".", "position", { 0, { 0, 0 } }, { 1, { 4, 4 } }, { 2, { 8, 0 } }, smooth = true } },
            Blink = { { "lamp", "active", { 0, false }, { 0.5, true } }, { "lamp", "position.y", { 0, 0 }, { 1, 6 } } },
        } }, { name = "lamp" })");
        player = probe->object->Get<ClipPlayer>();
    }

    Vec3 Position() const { return probe->object->Position(); }

    Handle<Probe> probe;
    Handle<ClipPlayer> player;
};

TEST_F(Animation, AClipRunsOnceWithAllItsEventsAndPlayingAgainDoesNotRestartIt) {
    player->Play();
    game.Run(0.6f);
    // Playing a clip that is already running leaves it where it is: x stays at 10 * 0.6 = 6, and
    // the remaining 0.4 seconds are enough to finish.
    player->Play();
    EXPECT_NEAR(Position().x, 6, 1e-3f);
    game.Run(0.4f);
    EXPECT_FALSE(player->IsPlaying());
    EXPECT_EQ(Position().x, 10);
    EXPECT_EQ(Heard(), "p.first p.middle p.last");
    // Once the clip has ended, Play does start it over, and the first key's value is applied at
    // once, before any time passes.
    player->Play();
    EXPECT_EQ(Position().x, 0);
}

TEST_F(Animation, TimeAndSpeedSetBeforehandRunItBackward) {
    // Play keeps a time set beforehand. Starting at the end with speed -1, a quarter of a second
    // leads to 10 * 0.75 = 7.5, and the event at time 1 is the first to fire.
    player->State("Slide").SetNormalizedTime(1);
    player->State("Slide").speed = -1;
    player->Play();
    game.Run(0.25f);
    EXPECT_NEAR(Position().x, 7.5f, 1e-3f);
    game.Run(2);
    EXPECT_EQ(Position().x, 0);
    EXPECT_EQ(Heard(), "p.last p.middle p.first");
}

TEST_F(Animation, SpeedZeroHoldsWithoutRepeatingEventsAndALoopFiresThemEachLap) {
    player->State("Slide").speed = 0;
    player->Play();
    game.Run(1);
    EXPECT_EQ(Heard(), "p.first");
    player->Play("Lap");
    // Laps begin at 0, 0.5 and 1.0. The event at a lap's very end still fires, ahead of the next
    // lap's first, which makes five in 1.1 seconds.
    game.Run(1.1f);
    EXPECT_EQ(Heard(), "p.first p.last p.first p.last p.first");
}

TEST_F(Animation, TheQueueFollowsUnlessAnotherClipReplacesIt) {
    player->Play("Slide");
    player->PlayQueued("Fill");
    // Slide takes the first second, so Fill is half way: InQuad squares 0.5 to 0.25, and a quarter
    // of 4 is 1.
    game.Run(1.5f);
    EXPECT_NEAR(probe->amount, 1, 1e-3f);
    EXPECT_EQ(Position().x, 10) << "other properties are left alone";

    // Lap loops and would still be playing after two seconds, so a player at rest shows that Play
    // dropped the queue.
    player->PlayQueued("Lap");
    player->Play("Slide");
    game.Run(2);
    EXPECT_FALSE(player->IsPlaying());
}

TEST_F(Animation, ASmoothTrackCurvesThroughItsKeys) {
    player->Play("Curve");
    game.Run(0.5f);
    // Straight lines between the keys would give 2 here; the smooth track bulges above them.
    EXPECT_NEAR(Position().y, 2.5f, 1e-2f);
    game.Run(0.5f);
    EXPECT_LT(glm::distance(Position(), Vec3(4, 4, 0)), 1e-2f);
}

TEST_F(Animation, ATrackSwitchesAnObjectAndLetsGoOfOneThatIsDetached) {
    const Handle<Object> lamp = probe->object->Child(0);
    player->Play("Blink");
    // A switch holds its last key's value until the next key is reached, so the lamp stays off
    // right up to 0.5.
    game.Run(0.45f);
    EXPECT_FALSE(lamp->IsActive());
    game.Run(0.1f);
    EXPECT_TRUE(lamp->IsActive());
    // The lamp was at 6 * 0.55 = 3.3 when detached. The clip runs on to its end, but no longer
    // moves it.
    lamp->SetParent(nullptr);
    game.Run(1);
    EXPECT_NEAR(lamp->Position().y, 3.3f, 1e-2f);
}

TEST_F(Animation, AnAnimatorFollowsFlagsTriggersAndEndsEvenWhilePaused) {
    // A transition without "from" may leave other states than one, and one with neither flag nor
    // trigger waits for its state to end. realTime lets the animator advance though the time scale
    // is 0.
    const Handle<Animator> animator = SpawnProbe(R"(Animator { default = "Closed", realTime = true,
        states = { Closed = {}, Open = { length = 0.2 }, Close = { length = 0.2 }, Shake = { length = 9 } },
        transitions = { { to = "Shake", trigger = "Shake" }, { to = "Open", flag = "IsOpen" },
                        { from = "Open", to = "Close", flag = "IsOpen", is = false }, { from = "Close", to = "Closed" } } })")
                                          ->object->Get<Animator>();
    Time::SetScale(0);
    animator->SetFlag("IsOpen", true);
    // Open lasts 0.2 seconds, then rests at its end. The flag is still set, but does not enter the
    // state again, or the normalized time would have gone back.
    game.Run(1);
    EXPECT_TRUE(animator->IsIn("Open"));
    EXPECT_EQ(animator->NormalizedTime(), 1);
    animator->SetFlag("IsOpen", false);
    game.Run(0.1f);
    EXPECT_TRUE(animator->IsIn("Close"));
    game.Run(0.2f);
    EXPECT_TRUE(animator->IsIn("Closed"));
    animator->SetTrigger("Shake");
    // 0.9 of 9 seconds is 0.1. A trigger still set would have started Shake again and left a
    // smaller number.
    game.Run(0.9f);
    EXPECT_NEAR(animator->NormalizedTime(), 0.1f, 1e-3f) << "a trigger is used once";
}

TEST_F(Animation, ATweenRunsItsChangesInTurnFromWhereEachFindsThings) {
    const Handle<Object> object = probe->object;
    // Join runs beside the step before it, and Then waits for both. The scale is done at 0.5, the
    // note comes at 1, and the second move fills the time from 1 to 2.
    const Tween tween = Tween(*probe)
                            .Append(Tween::MoveTo(object, {4, 0, 0}, 1, Ease::Linear))
                            .Join(Tween::ScaleTo(object, Vec3(2), 0.5f))
                            .Then([&] { probe->Note("between"); })
                            .Append(Tween::MoveTo(object, {4, 8, 0}, 1, Ease::Linear));
    game.Run(0.75f);
    EXPECT_EQ(object->LocalScale(), Vec3(2));
    EXPECT_EQ(Heard(), "");
    game.Run(0.75f);
    EXPECT_EQ(Heard(), "p.between");
    // At 1.5 the second move is half way from (4, 0) to (4, 8). It starts from where the first one
    // left the object, not from where the object stood when the tween was built.
    EXPECT_LT(glm::distance(Position(), Vec3(4, 4, 0)), 1e-2f);
    // Half a second of the tween is left, so it is the loss of its object that ends it.
    object->Destroy();
    game.Run(0.1f);
    EXPECT_FALSE(tween.IsRunning());
}

} // namespace
