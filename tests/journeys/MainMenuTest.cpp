/*
 * Plays the main menu over hours and days: naming the pilot, claiming daily gifts, buying an
 * upgrade and a skin, spending and restoring energy. ReturnAfter relaunches the game and moves its
 * clock, so what is checked afterwards must have been saved. The steps of a test build on one
 * another: the gifts claimed and stages entered so far decide the day, coins and energy expected
 * next.
 */
#include "engine/services/Input.h"
#include "game/gameplay/hero/QuilloPlane.h"
#include "game/progress/HighScoreManager.h"
#include "game/progress/daily/DailyRewardsManager.h"
#include "harness/Flight.h"
#include "support/MenuTest.h"

namespace {

using namespace harness;

constexpr double Hour = 3600;
constexpr double Day = 24 * Hour;

class MainMenuJourney : public MenuTest {
protected:
    /// Quits, lets time pass, and comes back to the menu with whatever opens there.
    void ReturnAfter(double seconds) {
        // The clock moves between the relaunch and the opening, so the time passes while no scene
        // is running. A negative number sets it back.
        game.Relaunch();
        game.clock.Advance(seconds);
        game.Open("Bootstrap");
        game.Run(2);
    }
    // Needs the gifts popup to be open already, and closes it at the end.
    void Claim(int day) {
        Tap(fmt::format("Day{}/Claim", day));
        EXPECT_FALSE(IsShown("Claim")) << "one claim a day";
        EXPECT_FALSE(IsShown("DailyBadge"));
        Close("DailyUI");
    }
    /// Flies to and fro at the top of the screen, ramming whatever comes, until the hero is shot down.
    void FlyRecklessly() {
        StartFlight(game);
        ASSERT_TRUE(game.RunUntil(
            [] {
                // The sine sweeps the finger between 60 and 660 across the screen.
                Input::Move({360 + 300 * std::sin(Time::Real()), 900});
                return QuilloPlane::state.health <= 0;
            },
            600));
        game.Release();
    }
};

TEST_F(MainMenuJourney, AFirstEveningIsAllStillThereAfterARestart) {
    ReturnAfter(0);
    EXPECT_FALSE(IsShown("DailyUI")) << "the gift waits for the name";
    Input::Type("Prickles");
    Tap("Panel/Confirm");
    Claim(1);
    const int gift = Coins();
    ASSERT_GT(gift, 0);

    EnterStage(game, 1);
    game.Run(2);
    FlyRecklessly();
    const int score = QuilloPlane::state.score;
    Tap("NoThanksButton");
    Tap("HomeButton");
    ReachHome(game);
    const int coins = Coins();
    EXPECT_GE(coins, gift);
    Tap("Tiles/Upgrades");
    Tap("Tab2");
    Tap("Page2/List/Content/UpgradeItem");
    Tap("Actions/Buy");

    ReturnAfter(60);
    EXPECT_EQ(TextOf("PilotName"), "Prickles");
    // The coins were read before the purchase, which cost 200.
    EXPECT_EQ(TextOf("PlayerStats/Coins"), std::to_string(coins - 200));
    // Entering the stage took 10 of 120, and a minute away is too short to win any back.
    EXPECT_EQ(TextOf("Energy/Figures/Amount"), "110 / 120");
    EXPECT_EQ(HighScoreManager::Instance()->HighScore(), score);
    EnterStage(game, 1);
    EXPECT_EQ(QuilloPlane::state.mainGunDamage, 75);
}

TEST_F(MainMenuJourney, AWeekOfGiftsWithASkippedDayAndAClockSetBack) {
    Store::SetString("PLAYER_NAME", "ACE");
    ReturnAfter(0);
    // Just under 156 hours are left, six and a half days and not a full seven.
    EXPECT_TRUE(TextOf("RemainTime").starts_with("Reset in: 155:59:"));
    Claim(1);
    ReturnAfter(Hour);
    EXPECT_FALSE(IsShown("DailyUI"));
    ReturnAfter(Day);
    Claim(2);
    // Skipping a day does not skip a gift: the third is still next.
    ReturnAfter(2 * Day);
    Claim(3);

    const int diamonds = Diamonds();
    ReturnAfter(-Day); // to the day that was skipped
    Tap("Tiles/Daily");
    EXPECT_TRUE(IsShown("Day4/ClaimDisabled"));
    // Calls the manager directly, past the disabled button, to show that it refuses the gift by
    // itself.
    DailyRewardsManager::Instance()->OnRewardRecieve(*Scenes::At("Day4")->Require<DayItem>());
    EXPECT_EQ(Diamonds(), diamonds);

    // Brings the clock back to the day of the third claim, so gift 4 falls due only on the next
    // day, inside the loop.
    ReturnAfter(Day);
    for (const int day : {4, 5, 6}) {
        ReturnAfter(Day);
        Claim(day);
    }
    ReturnAfter(Day); // the week is over, with the last gift left
    Claim(1);
}

TEST_F(MainMenuJourney, AtMidnightTheNextGiftWaitsForTheOpenPopupAndAFullWeekBuysASkin) {
    Store::SetString("PLAYER_NAME", "ACE");
    ReturnAfter(0);
    Claim(1);
    for (int day = 2; day <= 7; ++day) {
        Tap("Tiles/Settings");
        // The day changes while the settings are open, so the badge shows at once and the gifts
        // open when the settings close.
        game.clock.Advance(Day);
        game.Run(2);
        EXPECT_FALSE(IsShown("DailyUI"));
        EXPECT_TRUE(IsShown("DailyBadge"));
        Close("SettingsUI");
        Claim(day);
    }
    Tap("Carousel/Next");
    Tap("BuySkin");
    EXPECT_TRUE(Store::Has("OWNED_SHIP_1"));

    // All seven gifts are claimed by now, so the next day begins a new week with gift 1.
    game.clock.Advance(Day);
    Claim(1);
}

TEST_F(MainMenuJourney, TheGiftsManagerCanCloseThemAtOnceAndOpenThemAgain) {
    Store::SetString("PLAYER_NAME", "ACE");
    ReturnAfter(0);
    ASSERT_TRUE(IsShown("DailyUI"));
    DailyRewardsManager::Instance()->CloseDailyRewardPanel();
    game.Step();
    EXPECT_FALSE(Scenes::Find("DailyUI")) << "released for good, with no closing to wait for";
    Tap("Tiles/Daily");
    EXPECT_TRUE(IsShown("DailyUI"));
    Claim(1);
}

TEST_F(MainMenuJourney, DamagedGiftKeysStartAWeekAfresh) {
    Store::SetString("PLAYER_NAME", "ACE");
    // None of the three values is usable, and the menu must still offer the first gift.
    Store::SetInt("progress", -4);
    Store::SetString("nextday", "soon");
    Store::SetInt("nextweek", 5);
    ReturnAfter(0);
    Claim(1);
}

TEST_F(MainMenuJourney, EnergyRunsOutAndComesBackByTimeAndByVideo) {
    // Just enough for one stage, which leaves 0 and disables the button further down.
    Store::SetInt("CurrentEnergy", 10);
    OpenHome();
    EnterStage(game, 1);
    ReturnAfter(Hour / 2);
    EXPECT_TRUE(TextOf("Energy/Figures/Countdown").starts_with("+20 in 29m"));
    OpenMap(game);
    TapCheckpoint(game, 1);
    Tap("OkDisabled");
    Close("EnterLevelUI");

    Tap("PlayerStats/Energy");
    Tap("Watch");
    // Closing the video after 2 s earns nothing; only the second one, watched to its end, brings
    // 20.
    game.Run(2);
    Tap("CloseVideo");
    game.Run(6);
    EXPECT_EQ(Energy(), 0);
    Tap("Watch");
    game.Run(6);
    EXPECT_EQ(Energy(), 20);
    Close("RestoreEnergyUI");

    // An hour and a half after the stage was entered, one step of 20 has come back: 20 + 20 - 10
    // makes the 30 below.
    ReturnAfter(Hour);
    EnterStage(game, 1);
    EXPECT_EQ(Energy(), 30);
}

} // namespace
