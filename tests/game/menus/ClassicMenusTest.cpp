/*
 * Plays through the classic menus in a simulated game: hangar purchases, free stars, paid
 * checkpoints, daily rewards, ratings, the map scene and reminders. The fixture plants save data
 * in Store, then a test opens a scene, presses widgets by path, lets game time run and compares
 * stored records, shown texts and recorded service calls. Save data is planted before the menu
 * that reads it opens. Relaunches and a simulated crash show what was really kept.
 */
#include <numeric>

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "game/gameplay/stage/LevelGenerator.h"
#include "game/menus/classic/Shop.h"
#include "game/menus/services/Links.h"
#include "harness/Menus.h"
#include "harness/Widgets.h"
#include "support/GameTest.h"

namespace {

using harness::CanTap;
using harness::TextOf;
using Calls = std::vector<std::string>;

class ClassicMenus : public GameTest {
protected:
    // A TutorialCompleted of 2 is what the game itself stores once the mentor has spoken, so no
    // speech covers the buttons. The tests about the mentor set it back to 1.
    void SetUp() override {
        harness::SaveReturningPlayer();
        Store::SetInt("TutorialCompleted", 2);
        Prepare(0);
    }

    // Writes both records whole, so upgrade levels that are not passed in return to their
    // defaults. The high score of 77 and the 3 bombs let a test prove that a purchase or reward
    // leaves the rest of the record alone.
    static void Prepare(int stars, UpgradeLevelsRecord levels = {}) {
        HeroStateRecord{.stars = stars, .highScore = 77, .bomb = 3}.Write();
        levels.Write();
    }

    void Tap(std::string_view path) { harness::TapWidget(game, path); }

    void OpenHangar() {
        harness::OpenHome(game);
        Tap("ButtonShop");
        game.Run(0.5f);
    }

    void OpenFreeStars() {
        OpenHangar();
        Tap("ButtonFreeStars");
    }

    /// Comes back to the menu that many days later, and waits until any panel has opened by itself.
    void ReturnAfter(int days) {
        game.Relaunch();
        // The relaunch comes first, so that whatever the game stores on quitting still bears the
        // old day. The clock has to move before the menu opens and compares the two.
        game.clock.now = game.clock.now.AddDays(days);
        harness::OpenHome(game);
        game.Run(2);
    }

    static int StoredStars() { return HeroStateRecord::Read().stars; }
};

TEST_F(ClassicMenus, AFirstPurchaseGoesThroughItsExplanationAndIsKept) {
    Prepare(400);
    OpenHangar();
    Tap("UpgradeHealthButton");
    // Health is bought at the first press, without an explanation: 400 - 200 = 200. Armor opens
    // its explanation first and takes the other 200 from there.
    EXPECT_EQ(TextOf("StarsNumberShopText"), "200");

    Tap("UpgradeArmorButton");
    EXPECT_EQ(TextOf("UpgradeTitleText"), "Armor");
    EXPECT_EQ(TextOf("UpgradePriceText"), "200");
    Tap("ExplanationPopUp/AnimationHolder/Body/Panel/BuyButton");

    Tap("UpgradeMainGunButton");
    Tap("ExplanationPopUp/AnimationHolder/Body/Panel/BuyButton"); // with nothing left
    game.Back();
    game.Run(0.5f);
    EXPECT_TRUE(CanTap("UpgradeHealthButton")) << "the back key closes the explanation only";
    game.Back();
    game.Run(0.5f);
    EXPECT_TRUE(CanTap("ButtonShop"));

    // The game ends without an orderly exit, so the records below must have been written when the
    // purchases were made.
    game.Crash();
    EXPECT_EQ(UpgradeLevelsRecord::Read(), (UpgradeLevelsRecord{.health = 1, .armor = 1}));
    EXPECT_EQ(HeroStateRecord::Read(), (HeroStateRecord{.stars = 0, .highScore = 77, .bomb = 3}));
    // Twelve flags, and only armor's is set. Health was bought without an explanation, and the
    // main gun's explanation was closed without a purchase, so neither leaves a mark.
    EXPECT_EQ(Store::GetString("UpgradesStatesInfo"), "0#1#0#0#0#0#0#0#0#0#0#0#");
}

TEST_F(ClassicMenus, TheHangarShowsSavedLevelsAndSurvivesMalformedFlags) {
    Prepare(150, {.armor = 10, .mainGun = 8});
    // Three flags where the game writes twelve, and no closing separator. The hangar has to open
    // all the same and take its levels from the other record.
    Store::SetString("UpgradesStatesInfo", "0#0#1");
    OpenHangar();
    EXPECT_EQ(TextOf("AvailablePurchases"), "3");
    EXPECT_EQ(TextOf("UpgradeArmorHolder/HeaderAndScaleHolder/Price"), "FULL");
    EXPECT_TRUE(Scenes::At("QuilloPlaneArmorLvl3")->IsActive());
    EXPECT_EQ(Scenes::At("QuilloPlane/MainGun")->LocalScale(), Vec3(1.3f));

    // Sent to the menu itself, so the handler has to refuse by its own check. Level 10 is the
    // limit: although armor's flag is 0, no explanation may open and no star may go.
    Scenes::At("ShopMenu")->Send("UpgradeArmor"); // full, and never explained
    game.Run(0.5f);
    EXPECT_FALSE(Scenes::At("UpgradeTitleText")->IsActive());
    EXPECT_EQ(StoredStars(), 150);
}

TEST_F(ClassicMenus, EveryRowSellsItsOwnTenLevelsAndNoMore) {
    // Enough to fill the rows one after another, so a refused press can come from the level limit
    // and not from the balance.
    constexpr int Fortune = 1'000'000;
    Prepare(Fortune);
    OpenHangar();
    const Handle<Object> hangar = Scenes::At("Canvas/ShopMenu");
    for (const Hangar::Offer& offer : Hangar::Offers) {
        SCOPED_TRACE(offer.word);
        const int before = StoredStars();
        const Handle<Object> row = Scenes::At(fmt::format("Upgrade{}Holder", offer.word));
        // The count includes MaxLevel itself, which makes 11 presses for 10 levels. The last one
        // must neither raise the level nor take stars.
        for (int press = 0; press <= Hangar::MaxLevel; ++press) {
            row->At(fmt::format("Upgrade{}Button", offer.word))->Require<Button>()->onClick();
            hangar->Send("BuyFromInfoScreen"); // only where the explanation has opened
        }
        EXPECT_EQ(UpgradeLevelsRecord::Read().*offer.saved, Hangar::MaxLevel);
        // The row must have cost exactly the sum of its own price list. A press that charged
        // twice, or at another row's price, would show here.
        EXPECT_EQ(before - StoredStars(), std::reduce(offer.prices.begin(), offer.prices.end()));
        EXPECT_EQ(TextOf(row->name + "/HeaderAndScaleHolder/Price"), "FULL");
    }
    EXPECT_EQ(ShopNotificationClass::numberNotification, 0);
}

TEST_F(ClassicMenus, TheMentorSpeaksAtTheFirstVisitOnly) {
    Store::SetInt("TutorialCompleted", 1);
    OpenHangar();
    ASSERT_TRUE(game.RunUntil([] { return TextOf("BossMessageText").ends_with("upgrade your plane."); }));
    // The speech keeps the upgrade buttons out of reach. Leaving while it is up still uses up the
    // first visit, so the second one finds them free.
    EXPECT_FALSE(CanTap("UpgradeHealthButton"));
    Tap("HeaderShop/Back");
    Tap("ButtonShop");
    game.Run(1);
    EXPECT_TRUE(CanTap("UpgradeHealthButton"));
    EXPECT_EQ(Store::GetInt("TutorialCompleted"), 2);
}

// A newcomer reads about three words a second. The mentor's line is typed faster than that, so his box must stay at
// rest, with the whole line in it, until a reader who started at its first letter has come to its end.
TEST_F(ClassicMenus, TheMentorsLineStaysUpUntilANewcomerHasReadItToItsEnd) {
    constexpr double WordsPerSecond = 3;
    Store::SetInt("TutorialCompleted", 1);
    OpenHangar();
    ASSERT_TRUE(game.RunUntil([] { return !TextOf("BossMessageText").empty(); }));
    const double firstLetter = Time::Now();
    const Handle<Object> box = Scenes::At("BossDialogHolder/AnimationHolder/Box");
    // The box has begun to leave once its y is below 0. The limit of 12 makes a box that stays for
    // good fail the test instead of holding it up.
    ASSERT_TRUE(game.RunUntil([&] { return box->LocalPosition().y < 0; }, 12)) << "it never leaves";
    const std::string line = TextOf("BossMessageText");
    EXPECT_EQ(line, "This is the hangar, here you can spend your precious stars to upgrade your plane.");
    // Words are counted as spaces plus one: 14 spaces give 15 words, so at 3 words a second the
    // box must stay for at least 5 seconds.
    const auto words = static_cast<double>(std::ranges::count(line, ' ') + 1);
    EXPECT_GE(Time::Now() - firstLetter, words / WordsPerSecond);
}

TEST_F(ClassicMenus, APageVisitIsPaidOnceAtTheNextPause) {
    struct Case {
        std::string networkError;
        Calls packages;
        Calls opened;
    };
    OpenFreeStars();
    const Links links = Links::Load();
    int stars = 0;
    // Without a network nothing is opened and the error is logged. With one, the web address is
    // opened, unless the social app's package is present: then the app's own scheme is used with
    // the page's id. The reward is the same in the three cases.
    for (const Case& each : {Case{"Could not resolve host"},
                             {"", {"com.example.other"}, {"open " + links.quillo.address}},
                             {"", {links.socialAppPackage}, {"open " + links.socialAppPageScheme + links.quillo.id}}}) {
        game.services.networkError = each.networkError;
        game.services.packages = each.packages;
        game.services.calls.clear();
        Tap("AnimationHolder/Quillo/Button");
        EXPECT_EQ(game.services.calls, each.opened);
        if (!each.networkError.empty()) {
            EXPECT_TRUE(game.Logged(each.networkError)) << "the failure is named";
        }
        EXPECT_EQ(StoredStars(), stars);
        // The first loss of focus pays for the visit and the second must pay nothing more. The
        // expectation below also advances the running total, which goes 500, 1000, 1500.
        for (const bool focused : {false, true, false, true}) game.SetFocus(focused);
        EXPECT_EQ(StoredStars(), stars += 500);
        EXPECT_TRUE(Store::Has("LikeQuillo") && !Store::Has("otisaoDaLajkuje"));
    }
}

TEST_F(ClassicMenus, AVisitStillOwedInALaterMenuIsCreditedToItsPage) {
    OpenFreeStars();
    game.services.networkError = "offline";
    Scenes::At("FreeCoinsMenu")->Send("OpenPageQuillo");
    // The scene is replaced before any pause, so the visit is still unpaid when its menu goes. The
    // next menu has to know both that a visit is owed and for which page.
    game.Open("Bootstrap");
    Tap("ButtonShop");
    Tap("ButtonFreeStars");
    game.SetFocus(false);
    EXPECT_EQ(StoredStars(), 500);
    EXPECT_TRUE(Store::Has("LikeQuillo"));
    // The key is "Like" followed by the page's name. A bare "Like" would mean that the name was
    // lost with the first menu.
    EXPECT_FALSE(Store::Has("Like"));
}

TEST_F(ClassicMenus, AMissingVideoCoversItsOfferUntilThePanelIsShownAgain) {
    OpenFreeStars();
    game.Run(0.5f);
    Scenes::At("FreeCoinsMenu")->Send("WatchVideoAvailableCallback", false);
    EXPECT_FALSE(CanTap("WatchVideo/Button"));
    Tap("HeaderFreeCoins/Back");
    Tap("ButtonFreeStars");
    Tap("WatchVideo/Button");
    EXPECT_EQ(StoredStars(), 500);

    const Handle<Object> panel = Scenes::At("FreeCoinsMenu");
    panel->Send("VideoNotAvailable", std::string());
    EXPECT_FALSE(CanTap("WatchVideo/Button"));
    // A reward that arrives after the offer has been covered still counts: 500 + 500 = 1000.
    panel->Send("WatchVideoReward", std::string());
    EXPECT_EQ(StoredStars(), 1000);
}

TEST_F(ClassicMenus, OverlappingCountsEndAtTheTrueBalance) {
    Prepare(7);
    OpenFreeStars();
    Tap("WatchVideo/Button");
    // Short enough that the second reward arrives while the shown number is still counting up for
    // the first. The display must end at 7 + 500 + 500 = 1007.
    game.Run(0.2f);
    Tap("WatchVideo/Button");
    game.Run(1);
    EXPECT_EQ(TextOf("StarsNumberFreeCoinsText"), "1007");
    Tap("HeaderFreeCoins/Back");
    EXPECT_EQ(TextOf("StarsNumberShopText"), "1007");
    EXPECT_EQ(ShopNotificationClass::numberNotification, 12);
}

TEST_F(ClassicMenus, ACheckpointIsPaidWithHangarStarsAndStartsItsStage) {
    Prepare(650);
    OpenHangar();
    Tap("ButtonCheckpoints");
    Tap("CheckpointHolder/AnimationHolder/Close");
    Tap("ButtonCheckpoints");
    EXPECT_EQ(TextOf("StarsNumberCheckpointText"), "650");
    // A checkpoint costs 200 stars for each stage past the first: 800 for stage 5 and 600 for
    // stage 4. The refused press must not count as a play, and the accepted one leaves 650 - 600 =
    // 50.
    Tap("Checkpoints/Stage5");
    EXPECT_FALSE(Store::Has("NumOfPlays")) << "800 stars are too many";

    Tap("Checkpoints/Stage4");
    game.Back(); // too late to turn round
    ASSERT_TRUE(game.RunUntil([] { return Scenes::ActiveIndex() >= 2; }));
    EXPECT_EQ(LevelGenerator::currentStage, 4);
    EXPECT_EQ(LevelGenerator::currentBossTankLevel, 2);
    EXPECT_EQ(HeroStateRecord::Read(), (HeroStateRecord{.stars = 50, .highScore = 77, .bomb = 3}));
    EXPECT_FALSE(Scenes::Find("MainMenuView"));
}

TEST_F(ClassicMenus, SixDaysInARowPayMoreEachDayAndThenStartOver) {
    harness::OpenHome(game);
    // Running totals. The days pay 100, 200, 300, 400, 500 and 1000, and the seventh starts over
    // with 100, so 2500 becomes 2600. The second press on the button must not pay again.
    for (const int total : {100, 300, 600, 1000, 1500, 2500, 2600}) {
        ReturnAfter(1);
        Tap("Panel/CollectButton");
        Tap("Panel/CollectButton");
        game.Run(1.5f);
        EXPECT_EQ(StoredStars(), total);
        EXPECT_FALSE(Scenes::At("StarsNumberText")->IsActive());
    }
    // Opened again with the clock unmoved, so the streak stays at the day 1 that the seventh visit
    // began.
    harness::OpenHome(game);
    game.Run(2);
    EXPECT_EQ(Store::GetInt("LevelReward"), 1) << "one night counts once";
}

TEST_F(ClassicMenus, TheSixthDayGivesAWeaponThatThePlayerOwns) {
    Prepare(0, {.tesla = 1});
    harness::OpenHome(game);
    // Five days are done in the third round, so the next day completes it: the label says 3x and
    // three tesla are given. In the test above, where no weapon is owned, the sixth day pays 1000
    // stars instead.
    Store::SetInt("LevelReward", 5);
    Store::SetInt("SixDayCount", 2);
    ReturnAfter(1);
    Tap("Panel/CollectButton");
    EXPECT_EQ(TextOf("SixDayCountText"), "3x");
    EXPECT_EQ(HeroStateRecord::Read(), (HeroStateRecord{.highScore = 77, .tesla = 3, .bomb = 3}));
}

TEST_F(ClassicMenus, OnlyTheNextCalendarDayContinuesTheStreak) {
    struct Case {
        std::string left, back;
        int day; ///< 2 when no panel shows
    };
    // LevelReward starts at 2, so 3 means continued, 1 started over and 2 untouched. One minute
    // across midnight is enough to continue. 31 January to 1 May only looks like the turn of a
    // month, and 28 February 2028 to 1 March skips the leap day. The same day, an earlier date and
    // an unreadable one change nothing.
    for (const Case& each : {Case{"2026-01-31 23:59:00", "2026-02-01", 3},
                             {"2026-12-31 08:00:00", "2027-01-01", 3},
                             {"2026-01-31 08:00:00", "2026-05-01", 1},
                             {"2028-02-28 08:00:00", "2028-03-01", 1},
                             {"2026-06-10 08:00:00", "2026-06-10", 2},
                             {"2026-06-10 08:00:00", "2026-04-11", 2},
                             {"yesterday", "2026-06-10", 2}}) {
        // Closes the previous case's menu before the values are planted, so that nothing it stores
        // on quitting can replace them.
        game.Relaunch();
        Store::SetString("VremeQuit", each.left);
        Store::SetInt("LevelReward", 2);
        game.clock.now = DateTime::Parse(each.back).value();
        ReturnAfter(0);
        EXPECT_EQ(Store::GetInt("LevelReward"), each.day) << each.left;
        EXPECT_EQ(CanTap("Panel/CollectButton"), each.day != 2) << each.left;
    }
}

TEST_F(ClassicMenus, TheSixthLaunchAsksForARatingUntilItGetsAnAnswer) {
    const auto asksAt = [this](int launches) {
        Store::SetInt("appStartedNumber", launches);
        ReturnAfter(0);
        return CanTap("RateStarsHolder/StarsHolder/Button5");
    };
    EXPECT_FALSE(asksAt(5));
    ASSERT_TRUE(asksAt(6));
    // The count goes back to 0 as soon as the question is shown. After an answer, a count of 6 no
    // longer brings it up.
    EXPECT_EQ(Store::GetInt("appStartedNumber"), 0);

    game.services.calls.clear();
    Tap("RateStarsHolder/StarsHolder/Button4");
    game.Run(1.2f);
    EXPECT_EQ(game.services.calls, Calls{"open " + Links::Load().storePage});
    EXPECT_FALSE(asksAt(6));
}

TEST_F(ClassicMenus, AGoodRatingLaunchesTheReviewOrFallsBackToTheStorePage) {
    OpenHangar();
    const std::string storePage = "open " + Links::Load().storePage;
    const auto rate = [this](int stars) {
        game.services.calls.clear();
        Tap(fmt::format("Rating/StarsHolder/Button{}", stars));
        game.Run(0.5f);
        return game.services.calls;
    };
    Tap("ButtonRate");
    EXPECT_EQ(rate(5), Calls{"review"});
    game.services.reviewLaunchError = "Busy";
    EXPECT_EQ(rate(4), (Calls{"review", storePage}));
    // The launch error is still set, but the request fails before a launch is tried, so the store
    // page is the only call.
    game.services.reviewRequestError = "NoStore";
    EXPECT_EQ(rate(4), Calls{storePage});
    // Three stars lead nowhere and close the panel. It stayed open after the better ratings, which
    // is why they could follow one another without a new press on ButtonRate.
    EXPECT_EQ(rate(3), Calls());
    EXPECT_TRUE(CanTap("ButtonRate")) << "a poor rating closes it";
}

TEST_F(ClassicMenus, TheMapScenesPanelsOpenAndCloseAndLeadIntoAStage) {
    game.Open("MapScene");
    // The checkpoint list is closed before Tiles/Stages opens it, so a round ends with the list
    // open. The second round relies on that, and so does the press on Stage1 below.
    for (int round = 0; round < 2; ++round) {
        for (const char* path :
             {"Tiles/Story", "Story/Panel/Close", "Tiles/Settings", "SettingsUI/Body/Panel/Close", "Tiles/Energy",
              "RestoreEnergyUI/Body/Panel/Close", "CheckpointHolder/AnimationHolder/Close", "Tiles/Stages"}) {
            Tap(path);
        }
    }
    Tap("Checkpoints/Stage1");
    EXPECT_TRUE(game.RunUntil([] { return Scenes::ActiveIndex() >= 2; }));
}

TEST_F(ClassicMenus, RemindersAreSentOnLeavingAndCancelledOnReturning) {
    harness::OpenHome(game);
    Store::SetInt("LikeQuillo", 1);
    game.SetFocus(false);
    game.SetFocus(true);
    // With one page liked, reminder 11223311 is still sent. Once both keys are set it is left out,
    // so the relaunch sends two reminders instead of three.
    Store::SetInt("LikeZentrova", 1);
    game.Relaunch();
    EXPECT_EQ(game.services.calls,
              (Calls{"send 11223312 86400", "send 11223313 432000", "send 11223311 259200", "cancel 11223311",
                     "cancel 11223312", "cancel 11223313", "send 11223312 86400", "send 11223313 432000"}));
}

TEST_F(ClassicMenus, EverySceneRemindsOnLeavingAndQuittingAndOnlyOnce) {
    const Calls left{"send 11223312 86400", "send 11223313 432000", "send 11223311 259200"};
    Calls leftAndBack = left;
    leftAndBack.insert(leftAndBack.end(), {"cancel 11223311", "cancel 11223312", "cancel 11223313"});
    // Bootstrap comes twice, the second time after the other scenes. Anything that outlived a
    // scene change and sent reminders too would double the calls.
    for (const char* scene : {"Splash", "Bootstrap", "MapScene", "Woods", "Tutorial", "ComicScene", "Bootstrap"}) {
        SCOPED_TRACE(scene);
        game.Open(scene);
        game.services.calls.clear();
        game.SetFocus(false);
        game.SetFocus(true);
        EXPECT_EQ(game.services.calls, leftAndBack);
    }
    for (const char* scene : {"Woods", "Tutorial", "ComicScene"}) {
        SCOPED_TRACE(scene);
        // Starts each scene in a fresh game. The calls are cleared once the scene is open, so that
        // only those made by quitting from it are compared.
        game.Relaunch();
        game.Open(scene);
        game.services.calls.clear();
        game.Relaunch();
        EXPECT_EQ(game.services.calls, left);
    }
}

} // namespace
