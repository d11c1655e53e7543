/*
 * Tests the home menu and its pop-ups: the pilot's name, upgrades and bullets, the skin carousel,
 * settings, crash reporting at the start, and whether texts and buttons fit several screen shapes.
 * Tests open the home screen with a given balance, press widgets or type, and check both what is
 * shown and what Store holds. Some call a purchase handler directly to show that the handler
 * refuses by itself, whatever its button looks like. Relaunching separates settings that are saved
 * from those that are not.
 */
#include "engine/services/Input.h"
#include "engine/services/Screen.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/audio/SoundManager.h"
#include "game/gameplay/hero/PlaneManager.h"
#include "game/menus/services/CrashReportManager.h"
#include "game/progress/UpgradesManager.h"
#include "game/progress/skins/ShipSelector.h"
#include "support/MenuTest.h"

namespace {

using namespace harness;

class HomeTest : public MenuTest {
protected:
    // Two frames pass after the typing, so that the field has taken the text in before a test
    // looks at it.
    void Type(std::string_view text) {
        Input::Type(text);
        game.Step(2);
    }
    // Waits until the carousel's slide is over, because a press on an arrow during a slide is
    // ignored.
    void Slide(std::string_view arrow) {
        Tap(arrow);
        game.Run(0.7f);
    }
    /// A buy that no button offers, as a stale one would raise it.
    static void ForceBuy() { Scenes::At("UpgradeExplainationUI/Body/Panel/Actions/Buy")->Require<Button>()->onClick(); }
};

TEST_F(HomeTest, ANameIsTrimmedAndMeasuredInCharacters) {
    OpenHome();
    Tap("PlayerStats/Pilot");
    Tap("ConfirmDisabled");
    Tap("NameField");
    // After trimming, this is 12 + 2 + 1 = 15 characters, exactly the limit, but 34 bytes in
    // UTF-8. A limit measured in bytes would refuse it.
    Type("  ÅÄÖÅÄÖÅÄÖÅÄÖ飛行🦔  ");
    EXPECT_TRUE(IsShown("Panel/Confirm"));
    // One character too many swaps the confirm button for the warning. Erasing it must bring the
    // button back, as the next press needs it.
    Type("x");
    EXPECT_TRUE(IsShown("Panel/Warning"));
    EXPECT_FALSE(IsShown("Panel/Confirm") || IsShown("ConfirmDisabled"));
    Type("\b");
    Tap("Panel/Confirm");
    EXPECT_EQ(Store::GetString("PLAYER_NAME"), "ÅÄÖÅÄÖÅÄÖÅÄÖ飛行🦔");
    EXPECT_EQ(TextOf("PilotName"), "ÅÄÖÅÄÖÅÄÖÅÄÖ飛行🦔");
    EXPECT_GT(game.DrawCalls(), 0) << "characters that the font lacks are drawn without an error";
}

TEST_F(HomeTest, ASpaceTypedBetweenTwoWordsStaysInTheName) {
    OpenHome();
    Tap("PlayerStats/Pilot");
    Tap("NameField");
    // Keys arrive one at a time, so the space after "Red" is for a moment the last character.
    // Trimming must not lose it for good, while the double space ends up as a single one.
    for (const char key : std::string_view(" Red  Owl ")) Type({&key, 1});
    EXPECT_EQ(TextOf("NameField/Label"), "Red Owl");
    Tap("Panel/Confirm");
    EXPECT_EQ(Store::GetString("PLAYER_NAME"), "Red Owl");
}

TEST_F(HomeTest, TheNameFieldBlinksACaretAfterItsLastLetterForAsLongAsItIsEdited) {
    OpenHome();
    Tap("PlayerStats/Pilot");
    // Typed without a press on the field, which therefore has to be in editing from the moment the
    // panel opens.
    Type("Ace");
    const Text& label = *Scenes::At("NameField/Label")->Require<Text>();
    const auto caretFrames = [&] {
        int shown = 0;
        // The step is in the loop header, so frames without a caret also move time on. A caret
        // shown in half of 72 frames gives 36, and 32 to 40 are accepted.
        for (int frame = 0; frame < 72; ++frame, game.Step()) {
            if (!label.showCaret) continue;
            ++shown;
            const TextLayout& layout = label.Layout();
            EXPECT_NEAR(layout.end.x, layout.letters.back().cell.Max().x, 0.5f) << "right after the last letter";
        }
        return shown;
    };
    EXPECT_NEAR(caretFrames(), 36, 4) << "on for half of each second";
    game.Tap(PointOn("CurrentName")); // a press elsewhere ends the editing
    EXPECT_EQ(caretFrames(), 0);
    Tap("NameField");
    EXPECT_GT(caretFrames(), 0);
}

TEST_F(HomeTest, AStoredNameIsShownLiterallyAndCutToLength) {
    SaveReturningPlayer();
    // Holds markup and a byte that is not valid UTF-8. The tags must appear as plain letters, so
    // no link may come out of them, and both labels are cut to 15 letters.
    Store::SetString("PLAYER_NAME", "<link=a>\xff</link> and much more");
    harness::OpenHome(game);
    Tap("PlayerStats/Pilot");
    game.Step();
    for (const char* label : {"PilotName", "CurrentName"}) {
        const TextLayout& layout = Scenes::At(label)->Require<Text>()->Layout();
        EXPECT_EQ(layout.letters.size(), 15U) << label;
        EXPECT_TRUE(layout.links.empty()) << label;
    }
}

TEST_F(HomeTest, AnUpgradeStopsAtTheLastLevelAndAtTheLastCoin) {
    Store::SetInt("UPGRADE_0", 8);
    OpenHome(5000);
    Tap("Tiles/Upgrades");
    Tap("Page1/List/Content/UpgradeItem");
    EXPECT_EQ(TextOf("NextValue"), " ( 1100 armor )");
    // The step from level 8 to 9 costs 5000, the whole balance. The forced buy after it finds no
    // coins and must change nothing.
    Tap("Actions/Buy");
    ForceBuy();
    EXPECT_EQ(Store::GetInt("UPGRADE_0"), 9);
    EXPECT_EQ(Coins(), 0);
    EXPECT_TRUE(IsShown("BuyDisabled"));
    EXPECT_FALSE(IsShown("UpgradeItem/Affordable") || IsShown("UpgradesBadge"));

    CurrencyManager::Instance()->SetCoin(20'000);
    // The first forced buy takes 20,000 - 13,500 = 6500 for level 10. The second could be paid for
    // as well, so only the level limit can stop it.
    ForceBuy();
    ForceBuy();
    EXPECT_EQ(Store::GetInt("UPGRADE_0"), 10);
    EXPECT_EQ(Coins(), 13'500);
    EXPECT_EQ(TextOf("Cost/Price"), "MAX");
    EXPECT_TRUE(IsShown("BuyDisabled"));
    EXPECT_TRUE(Scenes::At("Page1/List/Content")->Child(0)->At("Socket10/Pip")->IsActive());
}

TEST_F(HomeTest, ABulletMustBeBoughtBeforeItIsSelected) {
    OpenHome(500);
    Tap("Tiles/Upgrades");
    Tap("Tab3");
    const std::string ember = "Page3/List/Content/UpgradeItem";
    // Pressed by position, since the button itself is covered and cannot be reached. The selection
    // has to stay at bullet 2 until the purchase.
    game.Tap(PointOn(ember + "/Selection/Select")); // the lock lies over it, and opens the details
    EXPECT_EQ(UpgradesManager::Instance()->SelectedBullet, 2);
    EXPECT_FALSE(IsShown("SelectBullet"));
    Tap("Actions/Buy");
    Tap("SelectBullet");
    Close("UpgradeExplainationUI");
    EXPECT_EQ(Store::GetInt("SELECTED_BULLET"), 12);
    EXPECT_TRUE(IsShown(ember + "/Selection/Selected"));

    Tap("Tab2");
    Tap("Page2/List/Content/UpgradeItem/Selection/Select");
    EXPECT_EQ(Store::GetInt("SELECTED_BULLET"), 2);
}

TEST_F(HomeTest, TheListsHoldEveryDefinitionAndScrollToTheirEnds) {
    OpenHome();
    Tap("Tiles/Upgrades");
    int cells = 0;
    for (int page = 1; page <= 4; ++page) {
        Tap(fmt::format("Tab{}", page));
        const std::string list = fmt::format("Page{}/List", page);
        const Handle<Object> content = Scenes::At(list + "/Content");
        cells += content->ChildCount();
        game.MoveTo(PointOn(list));
        // Far more than a list needs, so it stops at its end. The last cell must then lie inside
        // the list's frame, or part of the content could never be reached.
        Input::TurnWheel(-100);
        game.Run(0.5f);
        const Rect last = content->Children().back()->Require<RectTransform>()->ScreenRect();
        EXPECT_TRUE(Scenes::At(list)->Require<RectTransform>()->ScreenRect().Contains(last.Min())) << page;
    }
    EXPECT_EQ(cells, 42);
}

TEST_F(HomeTest, ASkinIsPaidForOnceAndWornAfterARestart) {
    OpenHome(0, 699);
    EXPECT_FALSE(IsShown("Carousel/Previous"));
    Tap("Carousel/Next");
    Slide("Carousel/Next"); // during the first slide, so it is ignored
    Tap("BuySkin");
    const auto carousel = Scenes::FindByType<ShipSelector>();
    // The skin costs 300, so 699 becomes 399. That would pay for it again, which means that the
    // repeated buy is refused because the skin is owned and not for want of diamonds.
    carousel->Buy();
    EXPECT_EQ(Diamonds(), 399);

    Slide("Carousel/Next");
    // The ignored press left the carousel at skin 1, so this is skin 2. Its price is above 399,
    // and neither the button nor the handler may sell it.
    Tap("BuySkinDisabled");
    carousel->Buy();
    EXPECT_EQ(Diamonds(), 399);
    EXPECT_FALSE(Store::Has("OWNED_SHIP_2"));

    Slide("Carousel/Previous");
    EXPECT_FALSE(IsShown("BuySkinDisabled"));
    Tap("SelectSkin");
    const auto avatar = [] { return Scenes::At("Pilot/Avatar")->Require<Image>()->sprite->name; };
    EXPECT_EQ(avatar(), "ui/avatar-1");

    game.Relaunch();
    OpenHome();
    EXPECT_EQ(avatar(), "ui/avatar-1");
    // The carousel opens with the worn skin in the middle, without a slide from the first one.
    EXPECT_EQ(Scenes::At("Carousel/Skin1")->LocalPosition().x, 0);
}

TEST_F(HomeTest, AStoredSkinThatDoesNotExistReadsAsTheFirst) {
    Store::SetInt("OWNED_SHIP_0", 1);
    // No skin has this number. It has to be replaced before it is used to look one up.
    Store::SetInt("SELECTED_SHIP", 7);
    OpenHome();
    EXPECT_EQ(ShipSelector::selectedShip, 0);
    EXPECT_TRUE(IsShown("SkinSelected"));
}

TEST_F(HomeTest, ControlAndMusicSettingsLastButEffectsComeBackOn) {
    OpenHome();
    Tap("Tiles/Settings");
    Tap("ParallelControl");
    Tap("SoundOn");
    // Dropping the knob a quarter of the way along the track sets the volume to 0.25, give or take
    // 0.02 for the drag.
    game.Drag(PointOn("MusicVolume/Track/Knob"), PointOn("MusicVolume/Track", {0.25f, 0.5f}));
    EXPECT_EQ(PlaneManager::controlType, 2);
    EXPECT_EQ(SoundManager::soundOn, 0);
    EXPECT_NEAR(SoundManager::Instance()->menuMusic->Volume(), 0.25, 0.02);
    EXPECT_FALSE(Store::Has("MusicOn"));
    Close("SettingsUI");

    game.Relaunch();
    OpenHome();
    Tap("Tiles/Settings");
    game.Step();
    EXPECT_EQ(PlaneManager::controlType, 2);
    EXPECT_NEAR(SoundManager::musicVolume, 0.25, 0.02);
    // The effects were switched off before the relaunch but are on again, while the control type
    // and the music volume have been kept.
    EXPECT_TRUE(IsShown("SoundOn"));
}

TEST_F(HomeTest, CrashReportingStartsWithTheGameIfItCan) {
    game.Open("Splash");
    EXPECT_TRUE(CrashReportManager::Instance()->IsInitialized());
    EXPECT_TRUE(game.crashReporter.started && game.crashReporter.reportsExceptions);

    game.Relaunch();
    // Set before Splash opens, because that is when the reporter is started. The failure must be
    // logged and must not stop the game.
    game.crashReporter.status = "disk full";
    game.Open("Splash");
    EXPECT_FALSE(CrashReportManager::Instance()->IsInitialized());
    ExpectError("disk full");
}

class ScreenShapeTest : public MenuTest, public testing::WithParamInterface<GameOptions> {
protected:
    ScreenShapeTest() : MenuTest(GetParam()) {}

    /// Every text that has a box fits it, and every button lies on the screen. Scrolling lists are left out.
    static void ExpectToFit(std::string_view path) {
        const Handle<Object> screen = Scenes::At(path);
        for (const auto& text : screen->GetAllInChildren<Text>()) {
            if (!text->IsRunning() || text->Area().width == 0) continue;
            // One unit of slack in width covers rounding. The height may exceed the box by a
            // fifth.
            EXPECT_LE(text->Layout().size.x, text->Area().width + 1) << text->object->Path();
            EXPECT_LE(text->Layout().size.y, text->Area().height * 1.2f) << text->object->Path();
        }
        const Rect glass = Rect::Between(Vec2{-1}, Screen::Size() + 1.0f);
        for (const auto& button : screen->GetAllInChildren<Button>()) {
            // A button under a mask belongs to a scrolling list and may rightly lie off the
            // screen.
            if (!button->IsRunning() || button->object->GetInParents<RectMask>()) continue;
            const Rect area = button->object->Require<RectTransform>()->ScreenRect();
            EXPECT_TRUE(glass.Contains(area.Min()) && glass.Contains(area.Max())) << button->object->Path();
        }
    }
};

TEST_P(ScreenShapeTest, TheLongestNameAndLargeBalancesFitEverywhere) {
    SaveReturningPlayer();
    // Fifteen letters is the longest name that is shown, and W is among the widest, so this stands
    // for the worst case.
    Store::SetString("PLAYER_NAME", "WWWWWWWWWWWWWWW");
    Store::SetInt("CURRENT_COIN", 8'888'888);
    Store::SetInt("CURRENT_DIAMOND", 8'888'888);
    harness::OpenHome(game);
    ExpectToFit("MainMenuView");
    for (const auto& [button, popup] : {std::pair{"PlayerStats/Pilot", "PlayerNameInputUI"},
                                        {"PlayerStats/Energy", "RestoreEnergyUI"},
                                        {"Tiles/Upgrades", "UpgradesUI"},
                                        {"Tiles/Daily", "DailyUI"},
                                        {"Tiles/Settings", "SettingsUI"}}) {
        Tap(button);
        // Lets the pop-up finish opening, since its widgets could be measured out of place during
        // the movement.
        game.Run(0.5f);
        ExpectToFit(popup);
        Close(popup);
    }
}

// The default shape, a tall narrow one with a width of 0.45 of its height, and a broad one with
// 0.75.
INSTANTIATE_TEST_SUITE_P(Screens, ScreenShapeTest,
                         testing::Values(GameOptions{}, GameOptions{.width = 1080, .height = 2400},
                                         GameOptions{.width = 768, .height = 1024}));

} // namespace
