/*
 * Checks when coroutine routines and delayed or repeating calls run, and what ends them early. A
 * test spawns a probe, starts work on it, moves the game on by frames or seconds and compares the
 * notes the probe gathered. Heard() hands over those notes and empties the list, so a comparison
 * sees just what happened since the previous one. The frame counts rest on a step of a sixtieth of
 * a second.
 */
#include "support/Probe.h"

namespace {

using Scheduling = ProbeTest;

Routine NoteAfter(Handle<Probe> probe, RoutineWait wait, std::string what) {
    co_await wait;
    probe->Note(what);
}

TEST_F(Scheduling, EachWaitEndsInItsFrame) {
    struct Case {
        RoutineWait wait;
        float timeScale;
        int frames;
    };
    // Half a second is 30 frames at full speed and 0.5 / 0.1 * 60 = 300 at a tenth of it. Real
    // seconds and waits counted in frames ignore the scale, so they end even at 0.
    for (const Case& each : {Case{Seconds(0), 1, 1},
                             {NextFrame(), 0, 1},
                             {EndOfFrame(), 0, 1},
                             {Seconds(0.5f), 1, 30},
                             {Seconds(0.5f), 0.1f, 300},
                             {RealSeconds(0.5f), 0, 30}}) {
        const Handle<Probe> probe = SpawnProbe();
        Time::SetScale(each.timeScale);
        probe->StartRoutine(NoteAfter(probe, each.wait, "done"));
        // Stopping one frame short shows that the wait does not end early; the next step shows
        // that it is not late.
        game.Step(each.frames - 1);
        EXPECT_EQ(Heard(), "") << each.frames;
        game.Step();
        EXPECT_EQ(Heard(), "p.done") << each.frames;
    }
}

TEST_F(Scheduling, ARoutineStartsAtOnceAndEndsWhenStoppedOrDeactivated) {
    const Handle<Probe> probe = SpawnProbe();
    probe->object->Send("Linger");
    EXPECT_EQ(Heard(), "p.begin");
    probe->StopRoutine("Linger");
    game.Run(1);
    EXPECT_EQ(Heard(), "");

    probe->object->Send("Linger");
    probe->object->SetActive(false);
    probe->object->SetActive(true);
    game.Run(1);
    EXPECT_EQ(Heard(), "p.begin p.disable p.enable");
}

// The parameters live in the coroutine's own frame, so steps stays valid after the host is gone,
// and its use count tells whether that frame was freed.
Routine DestroyOwnHost(Handle<Object> host, std::shared_ptr<int> steps) {
    host->DestroyNow();
    ++*steps;
    co_await NextFrame();
    ++*steps;
}

TEST_F(Scheduling, ARoutineMayDestroyItsHostAndRunsOnToItsNextWait) {
    const Handle<Probe> probe = SpawnProbe();
    const auto steps = std::make_shared<int>();
    probe->StartRoutine(DestroyOwnHost(probe->object, steps));
    game.Step(3);
    EXPECT_EQ(*steps, 1);
    EXPECT_EQ(steps.use_count(), 1) << "the routine's frame is freed";
}

TEST_F(Scheduling, AMethodHostedElsewhereEndsWithItsOwnComponent) {
    const Handle<Probe> host = SpawnProbe();
    const Handle<Probe> guest = SpawnProbe();
    // The host runs the routine, but its body works on the guest, so the guest's end must stop it.
    const RoutineHandle routine = host->StartRoutine(guest->Linger());
    guest->object->Destroy();
    game.Run(1);
    EXPECT_FALSE(routine);
    EXPECT_EQ(Heard(), "p.begin p.disable p.destroy");
}

Routine Outer(Handle<Probe> probe) {
    co_await NoteAfter(probe, Seconds(0.1f), "inner");
    co_await probe->StartRoutine(NoteAfter(probe, Seconds(0.1f), "beside"));
    probe->Note("outer");
    // The empty handle is used after the wait, so the exception rises while Outer is suspended on
    // this routine and must pass through it.
    co_await NoteAfter({}, NextFrame(), "throws");
    probe->Note("unreached");
}

TEST_F(Scheduling, RoutinesWaitForEachOtherAndAFailureEndsTheWholeStack) {
    const Handle<Probe> probe = SpawnProbe();
    probe->StartRoutine(Outer(probe));
    game.Run(1);
    EXPECT_EQ(Heard(), "p.inner p.beside p.outer");
    ExpectError("empty handle");
}

TEST_F(Scheduling, DeactivationStopsRepeatingCallsButNotSingleOnes) {
    const Handle<Probe> probe = SpawnProbe();
    // Calls fall at 0, 0.4 and 0.8 seconds, hence three pings in one second.
    probe->CallRepeating("Ping", 0, 0.4f);
    game.Run(1);
    EXPECT_EQ(Heard(), "p.ping p.ping p.ping");
    probe->CallAfter("Ping", 1);
    probe->object->SetActive(false);
    game.Run(3);
    EXPECT_EQ(Heard(), "p.disable p.ping");
}

TEST_F(Scheduling, CancellingFromInsideACallRemovesEveryMatch) {
    const Handle<Probe> probe = SpawnProbe();
    // Both calls fall due at 0.1 seconds, so whichever runs first must remove the other and its
    // own repeats while it is still running.
    probe->onPing = [&] { probe->CancelCall("Ping"); };
    probe->CallRepeating("Ping", 0.1f, 0.1f);
    probe->CallAfter("Ping", 0.1f);
    game.Run(1);
    EXPECT_EQ(Heard(), "p.ping");
    EXPECT_THROW(probe->CallAfter("Pong", 1), std::runtime_error);
}

TEST_F(Scheduling, EventsCallTheCopysOwnBindingsAndSkipDeadListeners) {
    const Handle<Object> original = game.Spawn(R"(return { name = "a", Probe { onPoke = { "b", "Note", "hello" } },
                                                         { name = "b", Probe {} } })");
    const Handle<Object> copy = original->Instantiate();
    copy->Child(0)->name = "c";
    // The first argument ties the listener to the original, so the listener must be passed over
    // once that object is destroyed.
    copy->Get<Probe>()->onPoke.AddListener(*original, [] { ADD_FAILURE(); });
    original->DestroyNow();
    // Drops whatever was noted up to here, so that the poke is heard alone.
    Heard();
    copy->Get<Probe>()->onPoke();
    EXPECT_EQ(Heard(), "c.hello");
}

} // namespace
