/*
 * Times the menus in two ways: the opening of a popup, and the drawing of a screen that is already
 * open. Both begin at ReachStart, which launches the game anew and goes to one of three views. The
 * popup benchmark does so before every round, the drawing one only once.
 */
#include <benchmark/benchmark.h>

#include "engine/ui/Button.h"
#include "harness/Menus.h"
#include "harness/Widgets.h"

namespace {

enum class From { Home, Map, Upgrades };

// Home is passed on the way to the other two views, so it needs no step of its own.
void ReachStart(harness::Game& game, From from) {
    game.Relaunch();
    harness::SaveReturningPlayer();
    harness::OpenHome(game);
    if (from == From::Map) harness::OpenMap(game);
    if (from == From::Upgrades) harness::TapWidget(game, "Tiles/Upgrades");
}

/// The frame in which a popup opens for the first time since launch, with the reading of its template, drawn.
void OpenPopup(benchmark::State& state, From from, const char* button) {
    harness::Game game;
    game.Picture(); // opens the device, so that each launch loads its textures as the real game does
    for ([[maybe_unused]] auto iteration : state) {
        state.PauseTiming();
        ReachStart(game, from);
        // Draws the starting view off the clock, so that its own first drawing is not counted as
        // the popup's.
        game.Picture();
        const Handle<Button> opener = Scenes::At(button)->Require<Button>();
        state.ResumeTiming();
        // Called directly, so no touch or raycast is part of the time.
        opener->onClick();
        game.Step();
        benchmark::DoNotOptimize(game.Picture());
    }
}

/// A whole frame, drawn and read back.
void DrawMenu(benchmark::State& state, From view) {
    harness::Game game;
    ReachStart(game, view);
    game.Run(1);
    state.counters["draw_calls"] = game.DrawCalls();
    for ([[maybe_unused]] auto iteration : state) {
        game.Step();
        benchmark::DoNotOptimize(game.Picture());
    }
}

void Briefly(benchmark::internal::Benchmark* run) {
    // A fixed count, as each round also costs an untimed launch; left to itself, the library would
    // repeat until enough timed work had added up.
    run->Iterations(10)->Unit(benchmark::kMillisecond);
}

void OverAllThreads(benchmark::internal::Benchmark* run) {
    // Counts the processor time of the whole process, so that work done on other threads is not
    // missed.
    run->Iterations(120)->MeasureProcessCPUTime()->Unit(benchmark::kMillisecond);
}

BENCHMARK_CAPTURE(OpenPopup, upgrades, From::Home, "Tiles/Upgrades")->Apply(Briefly);
// The path must exist in the view that the round starts from: this item is looked up after the
// upgrades have been opened.
BENCHMARK_CAPTURE(OpenPopup, detail, From::Upgrades, "List/Content/UpgradeItem")->Apply(Briefly);
BENCHMARK_CAPTURE(OpenPopup, daily, From::Home, "Tiles/Daily")->Apply(Briefly);
BENCHMARK_CAPTURE(OpenPopup, settings, From::Home, "Tiles/Settings")->Apply(Briefly);
BENCHMARK_CAPTURE(OpenPopup, name, From::Home, "PlayerStats/Pilot")->Apply(Briefly);
BENCHMARK_CAPTURE(OpenPopup, energy, From::Home, "PlayerStats/Energy")->Apply(Briefly);
BENCHMARK_CAPTURE(OpenPopup, entry, From::Map, "Checkpoint1/Current")->Apply(Briefly);
BENCHMARK_CAPTURE(DrawMenu, home, From::Home)->Apply(OverAllThreads);
BENCHMARK_CAPTURE(DrawMenu, map, From::Map)->Apply(OverAllThreads);
BENCHMARK_CAPTURE(DrawMenu, upgrades, From::Upgrades)->Apply(OverAllThreads);

} // namespace
