#include <benchmark/benchmark.h>

#include "Stopwatch.h"
#include "game/gameplay/hero/HeroController.h"
#include "harness/BossFight.h"
#include "harness/Flight.h"

namespace {

/// The level-3 plane's second wave: four turrets and four lasers, under the fire of all the hero's guns.
void BusiestBossWave(benchmark::State& state) {
    harness::Game game;
    harness::SetUpgradeLevels(10);
    const Handle<BossBody> boss = harness::MeetBoss(game, 7, 3);
    harness::ShootDownWave(game, *boss);
    for (const Handle<BossPart>& part : harness::ArmedParts(*boss)) part->health = std::numeric_limits<int>::max();
    HeroController::Instance()->isShooting = true;
    game.MoveTo({470, 200});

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

} // namespace
