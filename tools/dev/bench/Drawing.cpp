#include <benchmark/benchmark.h>

#include "engine/render/RenderSystem.h"
#include "harness/Game.h"
#include "platform/headless/NullDevice.h"

namespace {

/// Visibility, sorting and batching, with a device that takes no time.
void BatchSprites(benchmark::State& state) {
    platform::NullDevice device;
    harness::Game game;
    game.host.Provide<engine::GraphicsDevice>(device);
    game.Spawn(fmt::format(R"(
        local scene = {{ {{ name = "Camera", Camera {{}} }} }}
        for i = 1, {} do
          scene[i + 1] = {{ name = "Puff", position = {{ i % 23 - 11, i % 41 - 20, i % 7 }}, rotation = i,
            SpriteRenderer {{ sprite = "fx/smoke-" .. i % 2 + 1, additive = i % 3 == 0 }} }}
        end
        return scene)",
                           state.range(0)));
    game.Step();
    for ([[maybe_unused]] auto iteration : state) game.Step();
    state.counters["draw_calls"] = engine::RenderSystem::Current().DrawCalls();
}
BENCHMARK(BatchSprites)->Arg(2'000);

} // namespace
