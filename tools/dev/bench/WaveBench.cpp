#include <benchmark/benchmark.h>

#include "Stopwatch.h"
#include "harness/Flight.h"
#include "harness/Waves.h"

namespace {

/// The frame in which a wave comes in, for every wave: the first time, which reads its template, and the second.
void LoadWaves(benchmark::State& state) {
    harness::Game game;
    dev::Stopwatch first, again;
    for ([[maybe_unused]] auto iteration : state) {
        game.Relaunch();
        harness::OpenStage(game);
        for (const harness::Wave& wave : harness::AllWaves()) {
            for (dev::Stopwatch* stopwatch : {&first, &again}) {
                stopwatch->Time([&] {
                    harness::SendWave(wave.path)->Destroy();
                    game.Step();
                });
            }
        }
    }
    state.counters["first_median_ms"] = first.Percentile(50);
    state.counters["first_slowest_ms"] = first.Percentile(100);
    state.counters["again_median_ms"] = again.Percentile(50);
}

BENCHMARK(LoadWaves)->Iterations(1);

} // namespace
