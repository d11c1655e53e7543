/*
 * Pictures the home view, its tabs and pop-ups, the map and the first-visit screens. Most shots
 * write saved data, open the home view through Home and then tap or scroll to their subject. The
 * helpers that return a Shot only describe it; the saving and tapping happen when its function is
 * run. The name and daily gift shots start from the Bootstrap scene instead, since the startup
 * flow is what brings their screens up.
 */
#include "harness/Menus.h"

#include "Shots.h"
#include "engine/services/Input.h"
#include "engine/ui/ScrollView.h"
#include "game/progress/MaxStage.h"
#include "harness/Widgets.h"

namespace {

using namespace harness;

/// The home view of a player some way into the game.
void Home(Game& game) {
    SaveReturningPlayer();
    Store::SetInt("CURRENT_COIN", 1450);
    Store::SetInt("CURRENT_DIAMOND", 420);
    Store::SetInt("CurrentEnergy", 90);
    // Pairs of upgrade id and level: {1, 10} stores 10 under UPGRADE_1. Ids that are not listed
    // are not written here.
    for (const auto& [id, level] : {std::pair{0, 3}, {1, 10}, {2, 5}, {4, 2}, {12, 1}, {14, 1}, {27, 2}}) {
        Store::SetInt(fmt::format("UPGRADE_{}", id), level);
    }
    OpenHome(game);
}

/// A picture of what a row of taps leads to from the home view.
dev::Shot AfterTaps(std::string name, std::vector<std::string> widgets) {
    return {std::move(name), [widgets = std::move(widgets)](Game& game) {
                Home(game);
                for (const std::string& widget : widgets) {
                    TapWidget(game, widget);
                    // The wait after each tap lets the next widget appear before it is looked up.
                    // Two taps therefore take 1.4 seconds, plus the half second at the end; with
                    // no taps only that half second is run.
                    game.Run(0.7f);
                }
                game.Run(0.5f);
            }};
}

dev::Shot MapAt(std::string name, int maxStage, float position) {
    return {std::move(name), [=](Game& game) {
                // Written before the home view and the map open, so that they start from this
                // progress.
                MaxStage::Write(maxStage);
                Home(game);
                OpenMap(game);
                Scenes::At("Map/Road")->Require<ScrollView>()->SetVerticalPosition(position);
                // One step lets the new scroll position take effect before the picture.
                game.Step();
            }};
}

// The same number serves as the highest stage and as the checkpoint tapped, so the entry screen is
// that of the farthest stage reached.
dev::Shot Entry(int stage) {
    return {fmt::format("screen-entry-stage-{}", stage), [=](Game& game) {
                MaxStage::Write(stage);
                Home(game);
                OpenMap(game);
                TapCheckpoint(game, stage);
                game.Run(0.5f);
            }};
}

void Crowded(Game& game) {
    SaveReturningPlayer();
    // Wide letters and seven-digit amounts show whether the texts still fit.
    Store::SetString("PLAYER_NAME", "WWWWWWWWWWWWWWW");
    Store::SetInt("CURRENT_COIN", 8'888'888);
    Store::SetInt("CURRENT_DIAMOND", 8'888'888);
    OpenHome(game);
}

void FirstVisit(Game& game) {
    // No player is saved first, as a stored name would make this something other than a first
    // visit.
    game.Open("Bootstrap");
    game.Run(2);
    Input::Type("Prickles");
    game.Step(2);
}

void DailyGift(Game& game) {
    // The name is stored, unlike on a first visit, so there is no typing here.
    Store::SetString("PLAYER_NAME", "ACE");
    Store::SetInt("progress", 2);
    game.Open("Bootstrap");
    game.Run(2);
}

const dev::ShotSet menus([](dev::Shots& shots) {
    shots.insert(
        shots.end(),
        {
            AfterTaps("screen-home", {}),
            {"screen-home-crowded", Crowded},
            {"screen-name", FirstVisit},
            {"screen-daily", DailyGift},
            AfterTaps("screen-settings", {"Tiles/Settings"}),
            AfterTaps("screen-energy", {"PlayerStats/Energy"}),
            AfterTaps("screen-energy-video", {"PlayerStats/Energy", "Watch"}),
            AfterTaps("screen-upgrades-plane", {"Tiles/Upgrades"}),
            AfterTaps("screen-upgrades-guns", {"Tiles/Upgrades", "Tab2"}),
            AfterTaps("screen-upgrades-bullets", {"Tiles/Upgrades", "Tab3"}),
            AfterTaps("screen-upgrades-skills", {"Tiles/Upgrades", "Tab4"}),
            AfterTaps("screen-upgrades-detail", {"Tiles/Upgrades", "Page1/List/Content/UpgradeItem"}),
            AfterTaps("screen-upgrades-detail-bullet", {"Tiles/Upgrades", "Tab3", "Page3/List/Content/UpgradeItem"}),
            MapAt("screen-map-1", 1, 0),
            MapAt("screen-map-1-end", 1, 1),
            MapAt("screen-map-37-join", 37, 0.48f),
            MapAt("screen-map-100-join", 100, 0.635f),
            MapAt("screen-map-100", 100, 0.87f),
            MapAt("screen-map-lands-near", 20, 0.3f),
            MapAt("screen-map-lands-far", 30, 0.66f),
            Entry(1),
            Entry(12),
        });
    for (std::size_t skin = 1; skin <= 6; ++skin) {
        // Repeats the same tap as many times as the skin's number: skin 3 is reached with three
        // taps on Next from the home view.
        shots.push_back(
            AfterTaps(fmt::format("screen-skin-{}", skin), std::vector<std::string>(skin, "Carousel/Next")));
    }
});

} // namespace
