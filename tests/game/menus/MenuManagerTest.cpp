/*
 * Tests the object that switches panels within a stage: which panel a stage opens on, how
 * sub-panels replace one another, the hooks that buttons call, and failed scene loads. Tests open
 * a stage, call the manager directly or by message, and compare the names of the open panels.
 */
#include "engine/animation/Animator.h"
#include "game/menus/classic/MenuManager.h"
#include "support/FlightTest.h"

namespace {

class MenuManagerTest : public FlightTest {
protected:
    static Handle<MenuManager> Switcher() { return Scenes::At("Canvas")->Require<MenuManager>(); }
    static Handle<Menu> Panel(std::string_view name) { return Scenes::At(name)->Require<Menu>(); }

    // Joins the names without a separator, so a match with one panel's name also proves that no
    // other is open, and an empty result that none is.
    static std::string OpenPanels() {
        std::string names;
        for (const Handle<Menu>& menu : Scenes::FindAllByType<Menu>())
            names += menu->IsOpen() ? menu->object->name : "";
        return names;
    }
};

TEST_F(MenuManagerTest, AStageOpensOnTheShopFromTheMapAndOnNoPanelAfterAnother) {
    Open();
    EXPECT_EQ(OpenPanels(), "SlowTimeScreen");
    harness::StartFlight(game);
    EXPECT_EQ(OpenPanels(), "Hud");

    // This flag is static and outlives the scene. Clearing it shows that the next stage sets it
    // again by itself.
    PopUpHandler::gameStarted = false;
    game.Open("Woods");
    game.Run(0.5f);
    EXPECT_EQ(OpenPanels(), "EmptyMenu");
    EXPECT_TRUE(PopUpHandler::gameStarted);
}

TEST_F(MenuManagerTest, ASlowMotionScreenThatIsHiddenAtOnceComesBack) {
    TakeOff();
    game.Release();
    // Hides the screen right after the release that calls it up. The wait then gives it time to
    // return.
    Panel("SlowTimeScreen")->ResetObject();
    game.Run(1.2f);
    EXPECT_TRUE(Scenes::At("BlackBackgroundPause")->IsActive());
}

TEST_F(MenuManagerTest, OneSubPanelIsOpenAtATime) {
    Open();
    const auto pause = Scenes::At("PausePopUp")->Require<Animator>();
    const auto gameOver = Scenes::At("GameOverPopUp")->Require<Animator>();
    Switcher()->CloseMenu(Switcher()->CurrentMenu);
    Switcher()->PlayOpenAnimation(pause);
    Switcher()->PlayOpenAnimation(gameOver);
    EXPECT_EQ(OpenPanels(), "GameOverPopUp");
    // Asking for the panel that is already open closes it, so nothing is left open.
    Switcher()->PlayOpenAnimation(gameOver);
    EXPECT_EQ(OpenPanels(), "");
}

TEST_F(MenuManagerTest, ItsButtonHooksShowAndHideAnObjectAndLogAMessage) {
    Open();
    const Handle<Object> backdrop = Scenes::At("BlackBackgroundPause");
    for (const auto& [hook, shown] :
         {std::pair{"EnableObject", true}, {"EnableObject", true}, {"DisableObject", false}}) {
        ASSERT_TRUE(Switcher()->object->Send(hook, backdrop));
        EXPECT_EQ(backdrop->IsActiveSelf(), shown) << hook;
    }
    // An empty handle must be tolerated, as the message after it still has to arrive.
    Switcher()->object->Send("DisableObject", Handle<Object>());
    Switcher()->object->Send("ShowMessage", std::string("Over the woods"));
    EXPECT_TRUE(game.Logged("Over the woods"));
}

TEST_F(MenuManagerTest, ASceneThatCannotBeLoadedIsOnlyLogged) {
    MenuManager::LoadScene("");
    EXPECT_TRUE(game.Logged("Can't load scene: Level name to set"));
    MenuManager::LoadScene("Nowhere");
    EXPECT_TRUE(game.Logged("Can't load scene: there is no scene \"Nowhere\""));
}

} // namespace
