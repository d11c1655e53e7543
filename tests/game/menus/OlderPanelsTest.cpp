// The operations for panels that the home screen no longer has, on small stand-ins for those panels.
#include "engine/animation/Animator.h"
#include "game/app/GameFlow.h"
#include "game/menus/map/PlayButton.h"
#include "game/progress/HeroRecords.h"
#include "support/MenuTest.h"

namespace {

using OlderPanels = MenuTest;

// The owners share one object, and their "." paths point back at it, so a single Animator shows
// what each message did. Every pair starts from the state the pair before it left, which proves
// that a closed panel opens again.
TEST_F(OlderPanels, EachOwnerOpensAndClosesItsPanel) {
    const Handle<Object> panel = game.Spawn(R"(return {
        { name = "Panel",
          Animator { default = "Hidden", states = { Hidden = {}, SettingOpen = {}, SettingClose = {} } },
          ClipPlayer { clips = { DailyRewardDeparting = { length = 1 } } },
          EnergyManager { animator = "." }, PlayerStats { enabled = false, enterNameAnim = "." },
          MainMenuManager { enabled = false, chargeAnimator = ".", upgradeAnim = "." } },
        require("sound").player() })");
    for (const auto& [open, close] :
         {std::pair{"Open", "Close"}, {"OpenEnterName", "CloseEnterName"}, {"OpenEnergyCharge", "CloseEnergyCharge"}}) {
        panel->Send(open);
        EXPECT_TRUE(panel->Require<Animator>()->IsIn("SettingOpen")) << open;
        panel->Send(close);
        EXPECT_TRUE(panel->Require<Animator>()->IsIn("SettingClose")) << close;
    }
    // This close goes to the ClipPlayer instead of the Animator, so only a playing clip shows that
    // it worked.
    panel->Send("CloseUpgrade");
    EXPECT_TRUE(panel->Require<ClipPlayer>()->IsPlaying());
}

TEST_F(OlderPanels, AListOfCheckpointsIsSizedScrolledAndPaidForWithStars) {
    OpenHome();
    HeroStateRecord{.stars = 900}.Write();
    const Handle<Object> list = game.Spawn(R"(local ui = require "ui"
        return ui.scrollView {
          size = 100,
          PlayButton { gridLayout = "Content", scrollContent = "Content", scrollRect = ".", moneyText = "Balance" },
          ui.text { name = "Balance", text = "900" },
          content = { GridLayoutGroup { cellSize = { 80, 120 }, spacing = { 0, 10 } }, { name = "A" }, { name = "B" } },
        })");
    const Handle<PlayButton> controller = list->Require<PlayButton>();
    controller->_loadingAnimator = GameFlow::_instance->LoadingDoorMenu; // as the main menu hands it over
    controller->SetContentHeight();
    // Two cells of 120 with a gap of 10 come to 250, so the height asked for here leaves 50 over.
    EXPECT_EQ(list->At("Content")->Require<RectTransform>()->sizeDelta.y, 300);

    // The list goes from 1 to 0 in a second, so a quarter of the way in it stands near 0.75. The
    // tolerance allows for a frame or two.
    controller->StartRoutine(controller->MoveTowardsTarget(1, 1, 0));
    game.Run(0.25f);
    EXPECT_NEAR(list->Require<ScrollView>()->NormalizedPosition().y, 0.75f, 0.04f);

    // The routine pays and then leaves the scene. The record is read after the change, where 900 -
    // 400 has to be 500.
    controller->StartRoutine(controller->moneyCounter(-400));
    ASSERT_TRUE(game.RunUntil([] { return Scenes::ActiveName() != "Bootstrap"; }));
    EXPECT_EQ(HeroStateRecord::Read().stars, 500);
}

} // namespace
