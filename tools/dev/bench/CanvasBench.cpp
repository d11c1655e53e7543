/*
 * Times two parts of the user interface without drawing: whole game steps over a canvas full of
 * buttons, and the arrangement of a single paragraph.
 */
#include <benchmark/benchmark.h>

#include "engine/ui/text/Font.h"
#include "engine/ui/text/TextLayout.h"
#include "harness/Game.h"

namespace {

/// A frame's layout and pointer work, undrawn, for a grid of labelled buttons under a held finger.
void StepCanvas(benchmark::State& state) {
    harness::Game game;
    // Doubled braces come out as single ones in the script. The lone pair takes the number of
    // buttons, 100 as registered below.
    game.Spawn(fmt::format(R"(
        local ui = require "ui"
        local buttons = {{}}
        for i = 1, {} do buttons[i] = ui.button {{ text = "BUY" }} end
        return ui.canvas {{ name = "Canvas", EventSystem {{}}, GridLayoutGroup {{}}, buttons }})",
                           state.range(0)));
    game.Press({360, 620});
    for ([[maybe_unused]] auto iteration : state) game.Step();
}

void ArrangeParagraph(benchmark::State& state) {
    constexpr std::string_view text =
        "<color=#0000ff>Manual activation</color>\n\nUnlock Blades super weapon which circles around plane and "
        "provides additional damage.\n\nUpgrade to increase damage.";
    for ([[maybe_unused]] auto iteration : state) {
        // The result is not used otherwise, so without DoNotOptimize the compiler might drop the
        // work being timed.
        benchmark::DoNotOptimize(TextLayout::Arrange(Font::Default(), text, {.wrap = true}, {0, 0, 500, 400}));
    }
}

BENCHMARK(StepCanvas)->Arg(100)->Unit(benchmark::kMicrosecond);
BENCHMARK(ArrangeParagraph)->Unit(benchmark::kMicrosecond);

} // namespace
