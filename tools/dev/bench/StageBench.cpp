#include <benchmark/benchmark.h>

#include "Stopwatch.h"
#include "engine/render/RenderSystem.h"
#include "game/gameplay/hero/Hero.h"
#include "game/gameplay/stage/LevelGenerator.h"
#include "harness/Flight.h"

namespace {

constexpr int FramesToBossTime = 4'500;

/// A busy stage, with the first wave coming in. The hero cannot be hurt.
void TakeOff(benchmark::State& state, harness::Game& game) {
    const char* scene = harness::StageScenes.at(state.range(0));
    state.SetLabel(scene);
    harness::SetUpgradeLevels(5);
    harness::OpenStage(game, 9, scene);
    harness::StartFlight(game);
    Hero::Instance()->invincible = true;
}

/// Runs one frame, sweeping the plane from side to side.
void Sweep(harness::Game& game) {
    game.MoveTo({360 + 300 * std::sin(static_cast<float>(Time::Now())), 200});
}

/// The rules alone. The slowest step is one that reads a wave's template.
void StepStage(benchmark::State& state) {
    harness::Game game;
    TakeOff(state, game);
    dev::Stopwatch steps;
    for ([[maybe_unused]] auto iteration : state) steps.Time([&] { Sweep(game); });
    state.counters["median_ms"] = steps.Percentile(50);
    state.counters["p99_ms"] = steps.Percentile(99);
    state.counters["slowest_ms"] = steps.Percentile(100);
}

/// A frame of every second of the stage, drawn and read back. The frame before it is drawn too, untimed, as in play,
/// where what a frame draws once is shown again by those that follow.
void DrawStage(benchmark::State& state) {
    harness::Game game;
    TakeOff(state, game);
    int drawCalls = game.DrawCalls();
    for ([[maybe_unused]] auto iteration : state) {
        state.PauseTiming();
        for (int frame = 0; frame < 59; ++frame) Sweep(game);
        game.Picture();
        Sweep(game);
        state.ResumeTiming();
        benchmark::DoNotOptimize(game.Picture());
        drawCalls = std::max(drawCalls, RenderSystem::Current().DrawCalls());
    }
    state.counters["most_draw_calls"] = drawCalls;
}

/// From the stage before it to a scene's first picture, with the reading of its content, its boss and its atlas.
void LoadStage(benchmark::State& state) {
    const char* scene = harness::StageScenes.at(state.range(0));
    state.SetLabel(scene);
    harness::Game game;
    for ([[maybe_unused]] auto iteration : state) {
        state.PauseTiming();
        game.Relaunch();
        harness::OpenStage(game, 1, harness::StageScenes.at((state.range(0) + 1) % harness::StageScenes.size()));
        game.Picture();
        LevelGenerator::currentStage = 2;
        state.ResumeTiming();
        game.Open(scene);
        benchmark::DoNotOptimize(game.Picture());
    }
}

void EveryScene(benchmark::internal::Benchmark* run) {
    run->DenseRange(0, harness::StageScenes.size() - 1);
}

BENCHMARK(StepStage)->Apply(EveryScene)->Iterations(FramesToBossTime);
BENCHMARK(DrawStage)->Apply(EveryScene)->MeasureProcessCPUTime()->Iterations(FramesToBossTime / 60);
BENCHMARK(LoadStage)->Apply(EveryScene)->Iterations(3);

} // namespace
