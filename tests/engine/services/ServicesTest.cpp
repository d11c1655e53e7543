/*
 * Checks the services that game code reads through static calls: the key-value store, touch input,
 * random numbers and dates. The store and input tests depend on frame steps, because saving and
 * touch events take effect as frames pass. The random and date tests compare plain values and need
 * no frame.
 */
#include <set>

#include "engine/services/DateTime.h"
#include "engine/services/Input.h"
#include "support/GameTest.h"

namespace {

using Services = GameTest;

TEST_F(Services, ACrashKeepsForcedSavesAndAQuitKeepsEverything) {
    Store::SetInt("price", 1);
    Store::Save();
    Store::SetInt("goods", 1); // in the same frame, so in the same save
    game.Step();
    Store::SetInt("later", 1);
    game.Step();
    // The crash comes after a frame that changed "later" without a forced save, so that key is
    // lost while the two saved ones survive.
    game.Crash();
    EXPECT_TRUE(Store::Has("price") && Store::Has("goods"));
    EXPECT_FALSE(Store::Has("later"));

    Store::SetString("later", "text");
    game.Relaunch();
    EXPECT_EQ(Store::GetString("later"), "text");
    EXPECT_EQ(Store::GetInt("later", 7), 7) << "another type reads as the default";
}

TEST_F(Services, ATapWithinOneFrameIsSeenAsAPressAndThenARelease) {
    // Three events arrive before a single step. They are spread over two frames, the press at its
    // own position and then the release at the last one, so a quick tap is not missed.
    Input::Press({1, 2});
    Input::Move({3, 4});
    Input::Release();
    game.Step();
    EXPECT_TRUE(Input::TouchBegan());
    EXPECT_EQ(Input::TouchPosition(), Vec2(1, 2));
    game.Step();
    EXPECT_TRUE(Input::TouchEnded());
    EXPECT_EQ(Input::TouchPosition(), Vec2(3, 4));
    game.Step();
    EXPECT_FALSE(Input::TouchEnded());
}

TEST_F(Services, WholeRandomRangesLeaveOutTheirUpperEnd) {
    std::set<int> drawn;
    // With three even outcomes, the chance that 200 draws miss one is about 2 in 10^35.
    for (int i = 0; i < 200; ++i) drawn.insert(Random::Range(-1, 2));
    EXPECT_EQ(drawn, (std::set{-1, 0, 1}));
}

TEST_F(Services, DatesCountFromTheYearOneAndRejectNonsense) {
    // A tick is 100 nanoseconds: 719,162 days * 86,400 seconds * 10,000,000.
    EXPECT_EQ(DateTime::From(1970, 1, 1).ticks, 621'355'968'000'000'000);
    const DateTime leap = DateTime::From(2028, 2, 28, 23, 59, 59).AddSeconds(1);
    EXPECT_EQ(leap.ToString(), "2028-02-29 00:00:00");
    // Sunday counts as 0, so 2 is a Tuesday.
    EXPECT_EQ(leap.DayOfWeek(), 2);
    EXPECT_EQ(DateTime::Parse(leap.ToString()), leap);
    // A sum beyond the calendar stops in its last year instead of overflowing.
    EXPECT_EQ(leap.AddDays(1e30).Year(), 9999);
    for (const char* text :
         {"", "soon", "2027-02-29", "2026-13-01", "2026-01-01 25:00:00", "0000-01-01", "2026-01-01x"}) {
        EXPECT_FALSE(DateTime::Parse(text)) << text;
    }
    // The last text is a well-formed number, but too large for 64 bits.
    for (const char* text : {"", "-5", "12x", "99999999999999999999"}) EXPECT_FALSE(DateTime::ParseTicks(text)) << text;
}

} // namespace
