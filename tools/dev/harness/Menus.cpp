/*
 * Walks the main menu as a player would, from the home view over the map to a stage, by tapping
 * widgets and waiting for the result of each tap. Every step waits for a visible sign that the
 * menu has moved on, and fails with the name of what it waited for. EnterStage chains the steps
 * and expects the home view to be open, as OpenHome and ReachHome leave it.
 */
#include "harness/Menus.h"

#include "engine/services/Screen.h"
#include "engine/ui/Canvas.h"
#include "game/menus/home/PilotName.h"
#include "game/menus/map/Checkpoint.h"
#include "game/progress/StoredDate.h"
#include "harness/Widgets.h"

namespace harness {
namespace {

void Await(Game& game, std::string_view what, const std::function<bool()>& condition) {
    if (!game.RunUntil(condition)) Fail("waited in vain for {}", what);
}

} // namespace

void SaveReturningPlayer() {
    Store::SetString(PilotName::PlayerNameKey, "ACE");
    Store::SetInt("progress", 1);
    WriteStoredDate("nextday", DateTime::Now().Date().AddDays(1));
}

void OpenHome(Game& game) {
    game.Open("Bootstrap");
    ReachHome(game);
}

void ReachHome(Game& game) {
    Await(game, "the main menu", [] { return static_cast<bool>(Scenes::Find("MainMenuView")); });
    // Gives the popups a second to open. One that has not appeared by its turn in the loop is
    // passed over.
    game.Run(1);
    for (const char* popup : {"PlayerNameInputUI", "DailyUI"}) {
        if (Scenes::Find(popup)) ClosePopup(game, popup);
    }
}

void ClosePopup(Game& game, const std::string& popup) {
    TapWidget(game, popup + "/Body/Panel/Close");
    Await(game, popup + " to close", [&] { return !Scenes::Find(popup); });
    game.Step(2); // the next one's turn
}

void OpenMap(Game& game) {
    TapWidget(game, "PlayHolder/Play");
    Await(game, "the map", [] { return CanTap("Map/Back"); });
}

void TapCheckpoint(Game& game, int stage) {
    // Stages count from 1 and are taken in the order in which the checkpoints are found; a number
    // outside that list throws.
    const Handle<Object> checkpoint = Scenes::FindAllByType<Checkpoint>().at(stage - 1)->object;
    const auto onScreen = [&] { return Canvas::RootOf(*checkpoint)->WorldToScreen(checkpoint->Position()); };
    const Vec2 middle = Screen::Size() / 2.0f;
    const float reach = middle.y * 0.6f;
    // The place is worked out anew each time, as the road moves under the finger. On a screen 1280
    // high the middle is 640 and the reach 384, so a checkpoint between 256 and 1024 is tapped as
    // it is. One at 1500 needs a stroke downwards, from 832 to 448. The limit on drags grows with
    // the stage, since later ones may lie further along.
    for (int drags = 0; std::abs(onScreen().y - middle.y) > reach; ++drags) {
        if (drags > 10 + stage) Fail("the map does not scroll to stage {}", stage);
        const Vec2 stroke{0, onScreen().y > middle.y ? -reach : reach};
        game.Press(middle - stroke / 2.0f);
        game.MoveTo(middle);
        game.MoveTo(middle + stroke / 2.0f);
        game.Run(0.4f); // held still, so that the road does not coast on
        game.Release();
    }
    game.Tap(onScreen());
}

void EnterStage(Game& game, int stage) {
    OpenMap(game);
    TapCheckpoint(game, stage);
    TapWidget(game, "EnterLevelUI/Body/Panel/Ok");
    Await(game, "the stage", [] { return Scenes::ActiveName() != "Bootstrap"; });
}

} // namespace harness
