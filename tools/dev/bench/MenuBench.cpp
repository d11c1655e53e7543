#include <benchmark/benchmark.h>

#include "engine/ui/Button.h"
#include "harness/Menus.h"
#include "harness/Widgets.h"

namespace {

enum class From { Home, Map, Upgrades };

void ReachStart(harness::Game& game, From from) {
    game.Relaunch();
    harness::SaveReturningPlayer();
    harness::OpenHome(game);
    if (from == From::Map) harness::OpenMap(game);
    if (from == From::Upgrades) harness::TapWidget(game, "Tiles/Upgrades");
}

/// The frame in which a popup opens for the first time since launch, with the reading of its template.
void OpenPopup(benchmark::State& state, From from, const char* button) {
    harness::Game game;
    for ([[maybe_unused]] auto iteration : state) {
        state.PauseTiming();
        ReachStart(game, from);
        const Handle<Button> opener = Scenes::At(button)->Require<Button>();
        state.ResumeTiming();
        opener->onClick();
        game.Step();
    }
}

void Briefly(benchmark::internal::Benchmark* run) {
    run->Iterations(10)->Unit(benchmark::kMillisecond);
}

BENCHMARK_CAPTURE(OpenPopup, upgrades, From::Home, "Tiles/Upgrades")->Apply(Briefly);
BENCHMARK_CAPTURE(OpenPopup, detail, From::Upgrades, "List/Content/UpgradeItem")->Apply(Briefly);
BENCHMARK_CAPTURE(OpenPopup, daily, From::Home, "Tiles/Daily")->Apply(Briefly);
BENCHMARK_CAPTURE(OpenPopup, settings, From::Home, "Tiles/Settings")->Apply(Briefly);
BENCHMARK_CAPTURE(OpenPopup, name, From::Home, "PlayerStats/Pilot")->Apply(Briefly);
BENCHMARK_CAPTURE(OpenPopup, energy, From::Home, "PlayerStats/Energy")->Apply(Briefly);
BENCHMARK_CAPTURE(OpenPopup, entry, From::Map, "Checkpoint1/Current")->Apply(Briefly);

} // namespace
