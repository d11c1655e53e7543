/*
 * Checks how energy is earned, spent and kept across launches. The managers start from stored
 * values, so a test fills the store first and spawns them afterwards. A counter of seconds runs
 * towards the hour, each full hour brings 20 energy up to a ceiling of 120, and time away is added
 * from the stored ticks. Moving the clock with Advance counts as time passed, while assigning its
 * date does not.
 */
#include "game/progress/AdsController.h"
#include "game/progress/EnergyManager.h"
#include "support/GameTest.h"

namespace {

constexpr double Hour = 3600;

class EnergyTest : public GameTest {
protected:
    void Launch() { game.Spawn(R"(return require("managers").all())"); }
    void LaunchWith(int energy, int counted = 0) {
        Store::SetInt("CurrentEnergy", energy);
        Store::SetInt("StopApplicationTime", counted);
        Launch();
    }
    static Handle<EnergyManager> Manager() { return EnergyManager::Instance(); }
    static int Energy() { return Manager()->CurrentEnergy(); }
    // Seconds already counted towards the next refill, despite the key's name.
    static int SavedCounter() { return Store::GetInt("StopApplicationTime"); }
};

TEST_F(EnergyTest, TimeAwayIsCaughtUpWhateverWasStored) {
    struct Case {
        int energy, counted;
        std::string ticks;
        int wantedEnergy, wantedCounter;
    };
    // A negative argument gives a moment in the future.
    const auto ago = [&](double seconds) { return std::to_string(game.clock.now.AddSeconds(-seconds).ticks); };
    const std::vector<Case> cases{
        {100, 600, ago(3 * Hour + 600), 120, 1200},
        {30, 3000, ago(700), 50, 100},
        {30, 600, ago(-5 * Hour), 30, 600}, // the clock was set back
        {30, 600, "0", 30, 600},
        {30, 600, "yesterday", 30, 600},
        {30, 600, "99999999999999999999999", 30, 600},
        {0, 0, "10000000", 120, 3599}, // two thousand years
        {-7, -7, ago(0), 0, 0},
        {std::numeric_limits<int>::max(), std::numeric_limits<int>::max(), ago(10), 120, 10},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.ticks);
        game.Relaunch();
        Store::SetString("LastUpdateTimeTicks", each.ticks);
        LaunchWith(each.energy, each.counted);
        EXPECT_EQ(Energy(), each.wantedEnergy);
        EXPECT_EQ(SavedCounter(), each.wantedCounter);
    }
}

TEST_F(EnergyTest, TheClockRefillsOnTheHourEvenWhilePaused) {
    LaunchWith(50, 3597);
    // With game time stopped, only a count in real time can reach the hour.
    Time::SetScale(0);
    game.Run(3.5f);
    EXPECT_EQ(Energy(), 50);
    game.Run(1);
    EXPECT_EQ(Energy(), 70);
}

TEST_F(EnergyTest, OnlySpendingFromFullRestartsTheHour) {
    LaunchWith(120, 900);
    Manager()->PerformAction(10);
    EXPECT_EQ(SavedCounter(), 0);
    game.Run(3.5f);
    // 110 - 100 leaves 10. Energy was not full before this, so the three counted seconds stay.
    Manager()->PerformAction(100);
    EXPECT_EQ(SavedCounter(), 3);
    // 11 is more than the 10 left, so nothing is spent.
    Manager()->PerformAction(11);
    EXPECT_EQ(Energy(), 10);
}

TEST_F(EnergyTest, TimeSpentSuspendedEarnsEnergy) {
    LaunchWith(10);
    game.SetFocus(false);
    game.clock.Advance(2 * Hour);
    game.SetFocus(true);
    EXPECT_EQ(Store::GetInt("CurrentEnergy"), 50);

    game.clock.Advance(Hour); // a lid was shut, and the game was not told
    game.Run(1.1f);
    EXPECT_EQ(Energy(), 70);

    game.SetFocus(false);
    game.clock.Advance(Hour);
    game.Relaunch(); // closed without being resumed
    Launch();
    EXPECT_EQ(Energy(), 90);
}

TEST_F(EnergyTest, SettingTheDateAndTimeWhileTheGameRunsEarnsNothing) {
    LaunchWith(30);
    for (const double days : {-1, 1, 1}) { // back a day and forward again, then a day ahead
        game.clock.now = game.clock.now.AddDays(days);
        game.Run(1.1f);
    }
    game.SetFocus(false);
    game.clock.now = game.clock.now.AddDays(5);
    game.SetFocus(true);
    EXPECT_EQ(Energy(), 30);
    EXPECT_EQ(SavedCounter(), 3) << "the seconds that did pass still count";
}

TEST_F(EnergyTest, AVideoPaysOnceAndOnlyWhenItWasWatched) {
    LaunchWith(50, 900);
    Manager()->Charge();
    AdsController::Instance()->InvokeOnRewarded(false);
    // The refused video has already ended the request, so this reward finds none.
    AdsController::Instance()->InvokeOnRewarded(true); // nothing waits for this one
    EXPECT_EQ(Energy(), 50);
    EXPECT_EQ(SavedCounter(), 900);

    Manager()->Charge();
    // Asking twice still leaves one request: a single reward pays 20, not 40, and starts the hour
    // again.
    Manager()->Charge();
    AdsController::Instance()->InvokeOnRewarded(true);
    EXPECT_EQ(Energy(), 70);
    EXPECT_EQ(SavedCounter(), 0);
}

} // namespace
