/*
 * Puts screens through a UIManager and checks which is active, visible and given the back key as
 * they are shown, covered, released, preloaded and destroyed. NotingScreen appends its hooks to
 * one static string, which Notes hands over and empties, so an expectation covers just the hooks
 * since the last reading. The fixture clears that string as a test begins; the last test also
 * switches the static removal mode and puts it back.
 */
#include "game/ui/screens/UIAnim.h"
#include "game/ui/screens/UIManager.h"
#include "support/GameTest.h"

namespace {

using namespace Common::UI;

/// A screen that writes down its hooks.
class NotingScreen final : public UIController {
public:
    // Static, so that the notes can still be read when the screen that wrote them has been
    // destroyed.
    static inline std::string notes;
    // Fails raises the engine's own error, which brings a trace from where it was thrown; Throws
    // raises a standard exception, which has none.
    enum class Removal { Works, Fails, Throws };
    static inline Removal removal = Removal::Works;

private:
    void Note(std::string_view hook) const {
        notes += fmt::format("{}{}.{}", notes.empty() ? "" : " ", object->name, hook);
    }
    void OnUIStart() override { Note("start"); }
    void OnUIActive() override { Note("active"); }
    void OnUIDeactive() override { Note("deactive"); }
    void OnBack() override { Note("back"); }
    void OnUIRemoved() override {
        if (removal == Removal::Fails) Fail("{} is stuck", object->name);
        if (removal == Removal::Throws) throw std::out_of_range(object->name + " is out of range");
        Note("removed");
    }
};

const Registered<NotingScreen> registered;

class ScreenManager : public GameTest {
protected:
    ScreenManager() { NotingScreen::notes.clear(); }

    // The screen is only spawned here; a test shows it by its handle. Show, in contrast, asks the
    // manager for a screen by name.
    Handle<UIController> Make(std::string_view name) {
        return game.Spawn(fmt::format(R"(return require("ui").canvas {{ name = "{}", NotingScreen {{}} }})", name))
            ->Require<UIController>();
    }
    Handle<UIController> Show(const std::string& name, bool overlap = false) {
        return ui.ShowUIOnTop<UIController>(name, overlap, 0);
    }
    static std::string Notes() { return std::exchange(NotingScreen::notes, {}); }
    static float Alpha(Handle<UIController> screen) { return screen->object->Require<CanvasGroup>()->alpha; }
    // Inactive children count too, so preloaded screens and pooled backgrounds are included.
    int ChildrenOfLayer() const { return ui.UILayers()[0]->ChildCount(); }

    UIManager& ui = *game.Spawn(R"(return require("app").uiManager())")->Require<UIManager>();
    const std::string loading = "LoadingScreenView";
    const std::string play = "GamePlayView";
};

TEST_F(ScreenManager, FramesCoverOneAnotherAndComeBackInOrder) {
    const auto a = Make("a"), b = Make("b"), c = Make("c");
    // Overlap is true, so each screen hides the one beneath it: that one is deactivated and its
    // alpha falls to 0.
    for (const auto& screen : {a, b, c}) ui.ShowUIOnTop(screen, true, 0);
    EXPECT_EQ(Notes(), "a.active a.start a.deactive b.active b.start b.deactive c.active c.start");
    EXPECT_EQ(Alpha(a), 0);
    EXPECT_FALSE(ui.IsActive(a));

    // b is already covered, so its release wakes nobody and notes no second deactivation. With b
    // gone, releasing c uncovers a directly.
    ui.ReleaseUI(b, false);
    EXPECT_EQ(Notes(), "b.removed");
    ui.ReleaseUI(c, true);
    EXPECT_EQ(Notes(), "c.removed a.active");
    EXPECT_FALSE(c);
    EXPECT_EQ(Alpha(a), 1);

    // Without overlap a stays visible beneath b. The false given to ReleaseUI kept b alive, so the
    // same instance can be shown again.
    ui.ShowUIOnTop(b, 0);
    EXPECT_EQ(Alpha(b), 1) << "it was released while it was hidden";
    EXPECT_TRUE(ui.IsVisible(a) && !ui.IsVisibleOnTop(a) && ui.IsVisibleOnTop(b));
}

TEST_F(ScreenManager, OnlyTheTopScreenOfTheHighestLayerGetsTheBackKey) {
    // With no screen shown yet, the back key has to pass without an error.
    game.Back();
    const auto low = Make("low"), high = Make("high"), higher = Make("higher");
    ui.ShowUIOnTop(high, 1);
    ui.ShowUIOnTop(higher, 1);
    // Shown last, but in layer 0, so both screens of layer 1 still lie above it.
    ui.ShowUIOnTop(low, 0);
    Notes();
    game.Back();
    EXPECT_EQ(Notes(), "higher.back");
    // Being active and being visible are separate: low is the active top of its own layer while a
    // higher layer hides it.
    EXPECT_TRUE(ui.IsActiveOnTop(low) && !ui.IsVisible(low));
}

TEST_F(ScreenManager, ANameHasOneInstanceWhichStartsAgainOnlyAfterARelease) {
    struct Listener final : IActiveUIListener {
        void OnStartUI(UIController&) override { heard += "start "; }
        void OnActiveUI(UIController&) override { heard += "active "; }
        void OnDeactiveUI(UIController&) override { heard += "deactive "; }
        void OnRemoveUI(UIController&) override { heard += "remove "; }
        std::string heard;
    } listener;

    const auto screen = Show(loading);
    // The screen is already active when the listener joins, yet the first thing heard is "active".
    // The start after the release is not heard at all, so a listener lasts only until its screen
    // is released.
    screen->RegisterActiveListener(listener);
    Show(play, true);
    EXPECT_EQ(Show(loading), screen);
    // Showing a loaded name again brings the same instance to the front, from index 0 to 1, above
    // the other screen.
    EXPECT_EQ(screen->object->SiblingIndex(), 1);
    ui.ReleaseUI(screen, false);
    EXPECT_FALSE(screen->IsStarted() || screen->object->IsActive());
    EXPECT_EQ(Show(loading), screen);
    EXPECT_TRUE(screen->IsStarted());
    EXPECT_EQ(listener.heard, "active deactive active remove ");

    ui.ReleaseUI(screen, true);
    EXPECT_FALSE(screen || ui.IsUILoaded(loading, false));
}

TEST_F(ScreenManager, PreloadingMakesOneInactiveInstanceHoweverItIsAskedFor) {
    EXPECT_FALSE(ui.CheckAndLoadUI(loading, false) || ui.IsUILoaded(loading, false));
    // Asks again on every frame until the screen is loaded. The three further steps leave time for
    // a duplicate to turn up before the children are counted.
    ASSERT_TRUE(game.RunUntil([&] { return ui.CheckAndLoadUI(loading, true); }));
    game.Step(3);
    EXPECT_EQ(ChildrenOfLayer(), 1);
    const Handle<Object> preloaded = ui.GetLoadedUI(loading);
    EXPECT_FALSE(preloaded->IsActive());
    EXPECT_EQ(Show(loading)->object, preloaded);

    Show(play)->object->DestroyNow(); // leaves a unit that was loaded synchronously
    ui.PreloadUI(play, true);
    game.Step(3);
    EXPECT_TRUE(ui.IsUILoaded(play, true));

    // Clears both names alike, the screen that is being shown and the one that was merely
    // preloaded, so the layer ends empty.
    ui.StartRoutine(ui.CleanCachedUIInstances({loading, play}));
    game.Step(3);
    EXPECT_EQ(ChildrenOfLayer(), 0);
    EXPECT_FALSE(ui.IsUILoaded(play, false));
}

TEST_F(ScreenManager, AnOverlayBackgroundFreezesWhatItCoversAndGoesBackToThePool) {
    const auto covered = Show(play);
    const Pixel sky = game.Picture().At(360, 1270);
    // The second round shows that the background is used again: with a new one each time the last
    // count would be 3.
    for (int round = 0; round < 2; ++round) {
        Handle<UIController> shown;
        ui.ShowUIWithOverlayBackgroundAsync<UIController>(loading,
                                                          [&](Handle<UIController> screen) { shown = screen; });
        game.Step();
        // With the screen's own scenery hidden and the covered screen at alpha 0, the sky colour
        // can come only from the frozen background.
        shown->object->At("Scenery")->SetActive(false);
        EXPECT_EQ(Alpha(covered), 0);
        EXPECT_NEAR(game.Picture().At(360, 1270).b, sky.b, 8);
        ui.ReleaseUI(shown, true);
        EXPECT_EQ(ChildrenOfLayer(), 2) << "the covered screen and the one pooled background";
    }
}

TEST_F(ScreenManager, APanelAnimatesWhilePausedAndTheLatestAnimationWins) {
    // With the time scale at 0, the animations get anywhere only if they run on unscaled time.
    Time::SetScale(0);
    const auto panel = Make("panel");
    ui.ShowUIOnTop(panel, 0);
    UIAnim& anim = *panel->Anim();
    const auto scale = [&] { return panel->object->LocalScale().x; };

    anim.PlayAppear(0.4f, 0.8f);
    game.Run(0.1f);
    // The check comes 0.6 s after the first animation began, past its 0.4 s. Had it kept running,
    // it would have left the panel active at full scale.
    anim.PlayDisappear(0.2f, 0.5f);
    game.Run(0.5f);
    EXPECT_FALSE(panel->object->IsActive());
    EXPECT_FLOAT_EQ(scale(), 0.5f);

    // The fade would be over after 0.1 s, so alpha 1 at 0.25 s shows that the later call replaced
    // it. By then the scale has overshot 1, and after 0.45 s it has settled.
    anim.FadeOut(0.1f, true);
    UIAnim::DisableInteractionWhileAnimating(anim.PlayAppear(0.4f, 0.8f));
    game.Run(0.25f);
    EXPECT_TRUE(panel->object->IsActive() && !ui.IsUIInteractable());
    EXPECT_EQ(Alpha(panel), 1);
    EXPECT_GT(scale(), 1);
    game.Run(0.2f);
    EXPECT_EQ(scale(), 1);
    EXPECT_TRUE(ui.IsUIInteractable());
}

TEST_F(ScreenManager, AFailureAsItGoesIsLoggedWithTheCallsThatLedToIt) {
    const auto failsAs = [this](NotingScreen::Removal removal) {
        UIManager& manager = *game.Spawn(R"(return require("app").uiManager())")->Require<UIManager>();
        manager.ShowUIOnTop(Make("panel"), 0);
        NotingScreen::removal = removal;
        manager.object->Destroy();
        // The removal mode may be put back only after this step, in which the destruction is
        // carried out.
        game.Step();
        NotingScreen::removal = NotingScreen::Removal::Works;
        const auto errors = game.TakeErrors();
        // Any number of errors other than one is returned as a printed list, so the comparison
        // fails and shows them all.
        return errors.size() == 1 ? errors[0] : testing::PrintToString(errors);
    };
    // The fixture's own manager goes first, so that the one made by the helper is alone when it
    // fails.
    ui.object->Destroy();
    game.Step();

    const std::string failed = failsAs(NotingScreen::Removal::Fails);
    EXPECT_TRUE(failed.starts_with("Destroy UIManager with exception: panel is stuck\n  at ")) << failed;
    // With debugging information a frame is named without its class.
    EXPECT_NE(failed.find("OnUIRemoved"), std::string::npos) << "where it was thrown:\n" << failed;
    EXPECT_NE(failed.find("UIManager::ReleaseAllUIInstances"), std::string::npos);

    const std::string thrown = failsAs(NotingScreen::Removal::Throws);
    EXPECT_TRUE(thrown.starts_with("Destroy UIManager with exception: panel is out of range\n  at ")) << thrown;
    EXPECT_EQ(thrown.find("OnUIRemoved"), std::string::npos) << "it carries no trace of its own";
    EXPECT_NE(thrown.find("UIManager::OnDestroy"), std::string::npos) << "where it was caught:\n" << thrown;
}

} // namespace
