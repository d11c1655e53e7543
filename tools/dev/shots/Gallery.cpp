/*
 * Pictures the widget gallery in a set state, and a screen opened over a frozen picture of that
 * gallery. The second shot builds on the first, so a change to ShowWidgets alters both.
 */
#include "harness/Gallery.h"

#include "Shots.h"
#include "game/ui/screens/UIManager.h"
#include "game/ui/widgets/BitmapNumbers.h"
#include "game/ui/widgets/GreyscaleButton.h"
#include "game/ui/widgets/NumberRunText.h"
#include "harness/Widgets.h"

namespace {

using Common::UI::UIController;
using harness::Game;
using harness::PointOn;

void ShowWidgets(Game& game) {
    harness::OpenGallery(game);
    Scenes::FindByType<BitmapNumber>()->ShowNumber(417);
    Scenes::FindByType<BitmapNumber2>()->ShowNumber(250);
    Scenes::FindByType<NumberRunText>()->Run(1234567);
    Scenes::At("Grey")->Require<GreyscaleButton>()->SetButtonEnable(false);
    // A full swipe to the left, with time afterwards for the page to settle.
    game.Drag(PointOn("Pager", {0.9f, 0.5f}), PointOn("Pager", {0.1f, 0.5f}));
    game.Run(1.5f);
    // Pressed and moved but not released, so the picture catches this pager in the middle of a
    // drag.
    game.Press(PointOn("FadePager", {0.9f, 0.5f}));
    game.MoveTo(PointOn("FadePager", {0.45f, 0.5f}));
}

/// A screen in front of the frozen picture; the gallery itself is gone by then.
void ShowOverlayBackground(Game& game) {
    ShowWidgets(game);
    game.Picture(); // the picture can only be taken once there is a device
    Common::UI::UIManager::Instance()->ShowUIWithOverlayBackgroundAsync<UIController>(
        "LoadingScreenView", [](Handle<UIController> screen) {
            // With the scenery hidden and both roots destroyed, what is left to see behind the
            // screen is the frozen picture.
            screen->object->At("Scenery")->SetActive(false);
            for (const char* name : {"Gallery", "World"}) Scenes::At(name)->Destroy();
        });
    game.Step(2);
}

const dev::ShotSet gallery([](dev::Shots& shots) {
    shots.push_back({"gallery-widgets", ShowWidgets});
    shots.push_back({"gallery-overlay-background", ShowOverlayBackground});
});

} // namespace
