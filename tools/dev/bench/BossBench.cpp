#include <benchmark/benchmark.h>

#include "Stopwatch.h"
#include "engine/render/RenderSystem.h"
#include "game/gameplay/hero/HeroController.h"
#include "harness/BossFight.h"
#include "harness/Flight.h"

namespace {

/// A boss of level 3 on its second wave, which cannot be shot down, under the fire of all the hero's guns. Stage 7
/// brings the plane, 8 the ship and 9 the tank.
void FaceSecondWave(harness::Game& game, int stage) {
    harness::SetUpgradeLevels(10);
    const Handle<BossBody> boss = harness::MeetBoss(game, stage, 3);
    harness::ShootDownWave(game, *boss);
    for (const Handle<BossPart>& part : harness::ArmedParts(*boss)) part->health = std::numeric_limits<int>::max();
    HeroController::Instance()->isShooting = true;
    game.MoveTo({470, 200});
}

/// The plane's second wave: four turrets and four lasers.
void BusiestBossWave(benchmark::State& state) {
    harness::Game game;
    FaceSecondWave(game, 7);

    dev::Stopwatch steps;
    for ([[maybe_unused]] auto iteration : state) steps.Time([&] { game.Step(); });
    state.counters["p99_ms"] = steps.Percentile(99);

    int drawCalls = 0;
    for (int sample = 0; sample < 28; ++sample) { // over one round of the lasers
        game.Run(0.25f);
        drawCalls = std::max(drawCalls, game.DrawCalls());
    }
    state.counters["draw_calls"] = drawCalls;
}
BENCHMARK(BusiestBossWave)->Iterations(3600);

/// A frame of every quarter second of the second wave, drawn and read back, after one untimed frame that puts the
/// boss's pages on the device.
void DrawBoss(benchmark::State& state) {
    harness::Game game;
    FaceSecondWave(game, static_cast<int>(state.range(0)));
    game.Picture();
    int drawCalls = 0;
    for ([[maybe_unused]] auto iteration : state) {
        state.PauseTiming();
        game.Step(15);
        state.ResumeTiming();
        benchmark::DoNotOptimize(game.Picture());
        drawCalls = std::max(drawCalls, RenderSystem::Current().DrawCalls());
    }
    state.counters["most_draw_calls"] = drawCalls;
}
BENCHMARK(DrawBoss)->DenseRange(7, 9)->MeasureProcessCPUTime()->Iterations(28);

} // namespace
