/*
 * Checks the object pool, the enum state machine, timed routines and the toast message. Objects
 * are spawned from Lua tables and the tests move time on with Run and Step. The state machine test
 * spawns nothing and drives its machine by hand.
 */
#include "game/core/Delays.h"
#include "game/core/GSMachine.h"
#include "game/core/Hooks.h"
#include "game/core/Pools.h"
#include "support/GameTest.h"

namespace {

using Utilities = GameTest;

enum class Stage { One = 1, Two, Three };

TEST_F(Utilities, APoolHandsOutTheOldestFirstAndThenCopiesItsSample) {
    const Handle<Object> shelf =
        game.Spawn(R"(return { name = "Shelf", { name = "Sample", active = false, GlobalVariables {} } })");
    ObjectPool<GlobalVariables> pool(shelf->GetInChildren<GlobalVariables>());
    const auto a = pool.Get(), b = pool.Get();
    pool.Store(a);
    pool.Store(b);
    EXPECT_EQ(pool.Get(), a);
    EXPECT_TRUE(a->IsRunning() && !b->IsRunning());
    EXPECT_EQ(pool.Get(), b);
    // The pool is empty again, so this is a new copy of the sample. The sample is child 0 of the
    // shelf, and a and b became children 1 and 2, hence child 3.
    const auto third = pool.Get();
    EXPECT_EQ(third->object, shelf->Child(3));
}

TEST_F(Utilities, TheEnumMachineTellsItsHandlersOfEachChangePushAndPop) {
    std::string heard;
    const auto handlerOf = [&heard](Stage stage) {
        return [&heard, stage](StateEvent event) {
            heard += fmt::format("{}{} ", EnumNames<StateEvent>.at(static_cast<int>(event)), static_cast<int>(stage));
        };
    };
    GSMachine<Stage> machine;
    machine.StateUpdate();
    machine.Init(handlerOf, Stage::One);
    machine.Init(handlerOf, Stage::Three);
    ExpectError("[GSMachine] Init: only called one time!");
    machine.ChangeState(Stage::One);
    machine.ChangeState(Stage::Two);
    machine.PushState(Stage::Three);
    EXPECT_TRUE(machine.IsStateInStack(Stage::Two));
    machine.PopState();
    // Two is the last state left, so this pop does nothing: it adds no entry to heard and Two
    // stays current.
    machine.PopState();
    EXPECT_EQ(machine.CurrentState(), Stage::Two);
    machine.Shutdown();
    machine.ChangeState(Stage::One);
    EXPECT_EQ(heard, "Enter1 Execute1 Exit1 Enter2 ExitPop2 Enter3 Exit3 EnterPop2 Exit2 ");
}

TEST_F(Utilities, DelaysCountGameTime) {
    const Handle<DestroyObject> doomed = game.Spawn(R"(return { name = "a", DestroyObject {} })")->Get<DestroyObject>();
    bool done = false;
    doomed->StartRoutine(WaitUtils::WaitToDo(2, [&] { done = true; }));
    doomed->StartRoutine(WaitUtils::WaitToDo(1, {}));
    // At half speed 3.9 s of running make 1.95 s of game time, just short of the 2 s wait. After
    // 5.9 s it is 2.95 and after 6.1 s it is 3.05, so the object goes at about 3 s of game time.
    Time::SetScale(0.5f);
    game.Run(3.9f);
    EXPECT_FALSE(done);
    game.Run(2);
    EXPECT_TRUE(done && doomed);
    game.Run(0.2f);
    EXPECT_FALSE(doomed);
}

TEST_F(Utilities, TheNewestToastWins) {
    const Handle<Object> older = game.Spawn(R"(return { name = "older", ToastMessage {} })");
    const Handle<Object> newer = game.Spawn(R"(return { name = "newer", ToastMessage {} })");
    game.Step();
    EXPECT_EQ(ToastMessage::Instance()->object, newer);
    EXPECT_FALSE(older->Get<ToastMessage>());
}

} // namespace
