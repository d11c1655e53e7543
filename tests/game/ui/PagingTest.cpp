/*
 * Drives two paging views through the same list of swipes and checks that they settle on whole
 * pages. The Paging fixture opens the gallery, Perform turns a swipe measured in pages into a
 * drag, and ExpectShows looks for the page that is visible and centred. The list is a chain: a
 * wrong landing spoils the swipes after it, so entries cannot be reordered alone.
 */
#include "engine/ui/Canvas.h"
#include "harness/Gallery.h"
#include "harness/Widgets.h"
#include "support/CanvasTest.h"

namespace {

using harness::PointOn;

struct Swipe {
    float pages; // forward is positive
    bool flick;
    int landsOn;
};

/// Each starts where the one before it landed.
const std::vector<Swipe> swipes = {
    {-0.6f, false, 0}, {0.3f, false, 0}, {0.5f, false, 1}, {-0.3f, false, 1}, {0.1f, true, 2},   {-0.5f, false, 1},
    {1.5f, false, 3},  {0.1f, true, 4},  {0.6f, true, 4},  {-0.1f, true, 3},  {-1.2f, false, 2},
};

class Paging : public CanvasTest {
protected:
    void Perform(std::string_view view, float pageStep, const Swipe& swipe) {
        const Vec2 from = PointOn(view);
        // Pulling the finger to the left moves forward, so the distance is subtracted.
        const Vec2 to = from - Vec2{swipe.pages * pageStep, 0};
        swipe.flick ? game.Drag(from, to, 2 * harness::Game::FrameTime) : DragAndRest(from, to);
        game.Run(1);
    }
    static void ExpectShows(const std::string& view, int page) {
        const auto shown = [&](const Handle<Object>& each) {
            return each->name == fmt::format("Page{}", page) && each->IsActive() &&
                   each->Get<CanvasGroup>()->alpha == 1;
        };
        const auto pages = Scenes::At(view + "/Pages")->Children();
        const auto found = std::ranges::find_if(pages, shown);
        // This stops only the helper, not the calling test, and keeps the end iterator from being
        // dereferenced.
        ASSERT_NE(found, pages.end()) << "page " << page;
        ExpectNear((*found)->Require<RectTransform>()->ScreenRect().Center(), PointOn(view));
    }

    std::shared_ptr<harness::GalleryPages> fading = harness::OpenGallery(game);
};

TEST_F(Paging, TheRecyclingViewSettlesOnWholePagesAndReusesThem) {
    int announced = 0;
    Get<PageScrollView>("Pager").OnPageCenterChanged.AddListener([&](int page) { announced = page; });
    for (const Swipe& swipe : swipes) {
        SCOPED_TRACE(swipe.pages);
        Perform("Pager", 200, swipe);
        EXPECT_EQ(announced, swipe.landsOn);
        ExpectShows("Pager", swipe.landsOn);
    }
    EXPECT_EQ(Scenes::At("Pager/Pages")->ChildCount(), 4) << "the sample, and the three that can be in view";
}

TEST_F(Paging, ATapHoldsTheSettleButDoesNotStrandTheView) {
    // Half of a 200 step, so the view is on its way to page 1 when the press stops it.
    DragAndRest(PointOn("Pager"), PointOn("Pager") - Vec2{100, 0});
    game.Press(PointOn("Pager"));
    const Vec2 held = PointOn("Pager/Pages");
    game.Run(0.3f);
    EXPECT_EQ(PointOn("Pager/Pages"), held);
    game.Release();
    game.Run(1);
    ExpectShows("Pager", 1);
}

TEST_F(Paging, TheFadingViewSettlesOnWholePagesAndKeepsOnlyTheCurrentOne) {
    for (const Swipe& swipe : swipes) {
        SCOPED_TRACE(swipe.pages);
        Perform("FadePager", 260, swipe);
        EXPECT_EQ(fading->focused, swipe.landsOn);
        ExpectShows("FadePager", swipe.landsOn);
        EXPECT_EQ(std::ranges::count_if(Scenes::At("FadePager/Pages")->Children(), &Object::IsActive), 1);
    }
}

TEST_F(Paging, ALockedFadingViewMovesOnlyByCode) {
    auto& view = Get<FadePageScrollView>("FadePager");
    view.InteractableLocked = true;
    // The last field is not used by Perform. The expected page is checked on the next line.
    Perform("FadePager", 260, {0.8f, true, 0});
    ExpectShows("FadePager", 0);
    for (int turn = 1; turn <= 6; ++turn) {
        view.ScrollToNextPage();
        game.Run(1);
        // Turns five and six find no further page and stay on 4.
        ExpectShows("FadePager", std::min(turn, 4));
    }
}

} // namespace
