/*
 * Times the engine with many simple objects: steps of a swarm that moves, steps of one that is
 * inactive, and the copying of a template. All three build their objects from the same script.
 */
#include <benchmark/benchmark.h>

#include "harness/Game.h"

namespace {

/// Objects that circle and spin on a grid. Every fourth has a collider, which now and then meets a neighbour's.
std::string Swarm(std::int64_t count, bool active) {
    // Rows of 101 cells, two units apart: cell 205 has 3 and 2 as remainder and quotient, so it
    // stands at (6, 4).
    return fmt::format(R"(
        local clips = {{ Circle = {{ wrap = "Loop",
          {{ ".", "position", {{ 0, {{ 0, 0 }} }}, {{ 1, {{ 3, 1 }} }}, {{ 2, {{ 0, 2 }} }}, {{ 3, {{ 0, 0 }} }}, smooth = true }},
          {{ ".", "rotation", {{ 0, 0 }}, {{ 3, 360 }} }} }} }}
        local swarm = {{ name = "Swarm", active = {} }}
        for i = 1, {} do
          swarm[i] = {{ name = "Cell", position = {{ i % 101 * 2, i // 101 * 2 }}, rotation = i * 37,
            {{ name = "Mover", ClipPlayer {{ clips = clips, autoplay = true }}, i % 4 == 0 and CircleCollider {{}} }} }}
        end
        return swarm)",
                       active, count);
}

void StepSwarm(benchmark::State& state, bool active) {
    harness::Game game;
    game.Spawn(Swarm(state.range(0), active));
    // Keeps the first second after the spawn out of the timing.
    game.Run(1);
    for ([[maybe_unused]] auto iteration : state) game.Step();
}
BENCHMARK_CAPTURE(StepSwarm, moving, true)->Arg(2'000)->Arg(20'000);
BENCHMARK_CAPTURE(StepSwarm, inactive, false)->Arg(20'000);

void CopyTemplateOf100Objects(benchmark::State& state) {
    harness::Game game;
    // Each of the 50 cells holds one mover, which makes 100 objects below the root.
    const Handle<Object> original = game.Spawn(Swarm(50, true));
    for ([[maybe_unused]] auto iteration : state) {
        const Handle<Object> copy = original->Instantiate();
        state.PauseTiming();
        // Each copy is removed off the clock, so that copies do not pile up and slow the later
        // rounds.
        copy->Destroy();
        game.Step();
        state.ResumeTiming();
    }
}
BENCHMARK(CopyTemplateOf100Objects);

} // namespace
