#include <benchmark/benchmark.h>

#include "engine/render/RenderSystem.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/render/TextureCache.h"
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

/// Reading and decoding the pages of an atlas, as a scene's first picture does, for a device that takes no time.
void ReadAtlas(benchmark::State& state, const char* atlas) {
    platform::NullDevice device;
    const harness::Game game;
    const std::vector<TextureRef> pages = SpriteLibrary::Current().PagesOf(atlas);
    for ([[maybe_unused]] auto iteration : state) {
        TextureCache cache(device);
        for (const TextureRef& page : pages) cache.Get(page);
    }
    state.counters["pages"] = static_cast<double>(pages.size());
}
BENCHMARK_CAPTURE(ReadAtlas, title, "title")->Iterations(10);
BENCHMARK_CAPTURE(ReadAtlas, woods, "terrain-woods")->Iterations(10);

} // namespace
