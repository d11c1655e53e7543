/*
 * Adds a check command that starts a game, has the current content check itself, prints the
 * mistakes and their number, and succeeds if there are none.
 */
#include "Command.h"
#include "engine/resources/Content.h"
#include "harness/Game.h"

namespace {

bool Check() {
    const harness::Game game;
    const auto mistakes = Content::Current().CheckAll();
    for (const std::string& mistake : mistakes) fmt::print("{}\n", mistake);
    fmt::print("errors={}\n", mistakes.size());
    return mistakes.empty();
}

const dev::Command command("check", "Load all content and report each mistake",
                           [](dev::Options&) { return std::function(Check); });

} // namespace
