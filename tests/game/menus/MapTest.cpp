/*
 * Tests the stage map: how many pages its road has, how it scrolls, its intro, and what entering a
 * stage costs. The map is built from the highest stage in the save data, so that is written before
 * the home screen opens. Entry tests press a checkpoint and confirm, or call the controller behind
 * the button, then check coins, energy and the running stage. An entry must be paid exactly once
 * or not at all, and must leave the hero's record alone.
 */
#include "engine/services/Input.h"
#include "engine/ui/Slider.h"
#include "game/gameplay/stage/LevelGenerator.h"
#include "game/menus/classic/Shop.h"
#include "game/menus/map/EnterLevelUI.h"
#include "game/menus/map/MapUI.h"
#include "game/menus/map/PlayButton.h"
#include "game/menus/map/StageEntry.h"
#include "game/progress/HeroRecords.h"
#include "game/progress/MaxStage.h"
#include "support/MenuTest.h"

namespace {

using namespace harness;

class MapTest : public MenuTest {
protected:
    void OpenMapAt(int maxStage, int coins = 0) {
        MaxStage::Write(maxStage);
        OpenHome(coins);
        OpenMap(game);
    }
    static Handle<PlayButton> Controller() { return Scenes::At("MainMenuView/Map")->Require<PlayButton>(); }
    static Handle<ScrollView> Road() { return Scenes::At("Map/Road")->Require<ScrollView>(); }
};

TEST_F(MapTest, ItHasThePagesThatTheHighestStageNeedsInOneUnbrokenRoad) {
    // A page holds 36 stages, so 36 still fits on one page, 37 needs a second and 100 a third,
    // which ends at 108.
    for (const auto& [maxStage, pages] : {std::pair{1, 1}, {36, 1}, {37, 2}, {100, 3}}) {
        SCOPED_TRACE(maxStage);
        game.Relaunch();
        OpenMapAt(maxStage);
        const auto checkpoints = Scenes::FindAllByType<Checkpoint>();
        ASSERT_EQ(checkpoints.size(), 36U * pages);
        const Handle<RectTransform> content = Road()->content;
        const auto height = [&](int stage) {
            // Measured within the scrolled content, so the scroll position has no influence on the
            // spacing.
            return content->object->InverseTransformPoint(checkpoints[stage - 1]->object->Position()).y;
        };
        for (int stage = 1; stage <= 36 * pages; ++stage) {
            const char* face = stage < maxStage ? "Available" : stage == maxStage ? "Current" : "Lock";
            EXPECT_TRUE(checkpoints[stage - 1]->object->At(face)->IsActive()) << stage;
            // A page is 6090 high, about 169.2 for each stage. Measuring from the first stage also
            // proves that no gap or overlap appears where two pages meet.
            EXPECT_NEAR(height(stage) - height(1), (stage - 1) * 6090.0 / 36, 1) << stage;
        }
        EXPECT_LT(height(36 * pages), content->Size().y);
    }
}

TEST_F(MapTest, ItScrollsByDragWheelAndKnob) {
    OpenMapAt(1);
    game.Drag({360, 900}, {360, 400});
    // Lets the road come to rest, so that the rise checked after the wheel is not just the drag
    // running on.
    game.Run(3);
    const float dragged = Road()->VerticalPosition();
    EXPECT_GT(dragged, 0.05f);
    Input::TurnWheel(3);
    game.Step(2);
    EXPECT_GT(Road()->VerticalPosition(), dragged);
    EXPECT_NEAR(Scenes::At("Map/Scroller")->Require<Slider>()->Value(), Road()->VerticalPosition(), 0.001);

    // The drag goes past the end of the track, and the position must stop at 1.
    game.Drag(PointOn("Scroller/Knob"), PointOn("Map/Scroller", {0.5f, 1.1f}));
    EXPECT_NEAR(Road()->VerticalPosition(), 1, 0.001);

    Scenes::At("MainMenuView/Map")->Send("SetPos", 0.6f);
    EXPECT_EQ(Road()->VerticalPosition(), 0) << "whatever it is given";
}

TEST_F(MapTest, APressSkipsTheIntroAndBackLeadsHomeAgain) {
    OpenHome();
    // The second visit shows that the intro plays again after a return and can be skipped again.
    for (int visit = 0; visit < 2; ++visit) {
        Tap("PlayHolder/Play");
        ASSERT_TRUE(game.RunUntil([] { return IsShown("Map/Road"); }));
        game.Step(5);
        EXPECT_FALSE(CanTap("Map/Back"));
        game.Tap({360, 640});
        EXPECT_TRUE(Scenes::FindByType<MapUI>()->animCompleted);
        EXPECT_TRUE(CanTap("Map/Back"));
        Tap("Map/Back");
        game.Run(2);
        EXPECT_FALSE(IsShown("Map/Road"));
    }
}

TEST(StageEntry, TheBossesHaveGrownAsInARunFromTheFirstStage) {
    // The three levels rise in turn, one per stage, until they are all 3 at stage 7. Stage 8 shows
    // that they go no further.
    const std::vector<StageEntry::BossLevels> wanted{{1, 1, 1}, {2, 1, 1}, {2, 2, 1}, {2, 2, 2},
                                                     {3, 2, 2}, {3, 3, 2}, {3, 3, 3}, {3, 3, 3}};
    for (int stage = 1; stage <= 8; ++stage) EXPECT_EQ(StageEntry::BossLevelsAt(stage), wanted[stage - 1]) << stage;
}

TEST_F(MapTest, AnEntryPaysOnceHoweverOftenItIsConfirmed) {
    OpenMapAt(5, 2000);
    TapCheckpoint(game, 5);
    Tap("EnterLevelUI/Body/Panel/Ok");
    // The panel is confirmed again and the controller called directly while the stage is still
    // loading. Together the three requests may take 800 coins and 10 energy once, and count as one
    // play.
    Scenes::FindByType<EnterLevelUI>()->Confirm();
    Controller()->ContinueFromStage(5, true);
    EXPECT_EQ(Coins(), 1200);
    EXPECT_EQ(Energy(), 110);
    EXPECT_EQ(Store::GetInt("NumOfPlays"), 1);

    ASSERT_TRUE(game.RunUntil([] { return Scenes::ActiveName() != "Bootstrap"; }));
    EXPECT_GE(Scenes::ActiveIndex(), 2);
    EXPECT_EQ(LevelGenerator::currentStage, 5);
    EXPECT_EQ(LevelGenerator::currentBossPlaneLevel, 3);
    EXPECT_FALSE(Scenes::Find("MainMenuView"));
    EXPECT_FALSE(Scenes::Find("EnterLevelUI"));
}

TEST_F(MapTest, ARefusedEntryCostsNothing) {
    OpenMapAt(3);
    // Stage 3 costs 400 coins and 10 energy. Each case is one short of one of them, and the other
    // must not be taken either.
    for (const auto& [coins, energy] : {std::pair{399, 120}, {400, 9}}) {
        CurrencyManager::Instance()->SetCoin(coins);
        EnergyManager::Instance()->SetCurrentEnergy(energy);
        TapCheckpoint(game, 3);
        Tap("OkDisabled");
        Controller()->ContinueFromStage(3, true);
        Close("EnterLevelUI");
        game.Run(3);
        EXPECT_EQ(Coins(), coins);
        EXPECT_EQ(Energy(), energy);
        EXPECT_EQ(Scenes::ActiveName(), "Bootstrap");
    }
    EnergyManager::Instance()->SetCurrentEnergy(10);
    TapCheckpoint(game, 3);
    Tap("EnterLevelUI/Body/Panel/Ok");
    // The 400 coins are left from the last case, and the energy is now exactly enough. Neither
    // balance can be negative here, so a sum of 0 means that both were used up.
    EXPECT_EQ(Coins() + Energy(), 0);
}

TEST_F(MapTest, AnEntryLeavesTheHeroRecordAsItWasStored) {
    OpenMapAt(2, 200);
    const HeroStateRecord record{1250, 9000, 1, 2, 3, 4};
    record.Write(); // as a stage clear does, behind the hangar's back
    TapCheckpoint(game, 2);
    Tap("EnterLevelUI/Body/Panel/Ok");
    EXPECT_EQ(HeroStateRecord::Read(), record);
    // The entry is paid in coins, so the stars stay as they were. The hangar's own copy has to
    // follow the stored record instead of overwriting it.
    EXPECT_EQ(Shop::stars, 1250);
}

} // namespace
