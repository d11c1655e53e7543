/*
 * Writes pictures of the game to a folder, one shot after another. The registered sets first fill
 * a list of shots; each one that passes the filter is then set up and pictured in a game of its
 * own, so that no shot starts from what another left behind. A failing shot does not stop those
 * after it, but it makes the command fail.
 */
#include "Shots.h"

#include <filesystem>
#include <memory>

#include "Command.h"

namespace {

struct Request {
    std::string folder;
    std::string filter;
    harness::GameOptions screen;
    int frames = 1;
    int every = 1;
};

/// Returns what went wrong.
std::vector<std::string> Take(const dev::Shot& shot, const Request& request) {
    harness::Game game(request.screen);
    try {
        shot.setUp(game);
        game.Screenshot(fmt::format("{}/{}.png", request.folder, shot.name));
        // The first picture, taken above, bears the plain name. With 3 frames and a step of 5,
        // those that follow end in +005 and +010.
        for (int frame = 1; frame < request.frames; ++frame) {
            game.Step(request.every);
            game.Screenshot(fmt::format("{}/{}+{:03}.png", request.folder, shot.name, frame * request.every));
        }
    } catch (const std::exception& failure) {
        // Logged, so that it is returned below together with the errors of the game itself.
        Log::Error("{}", failure.what());
    }
    return game.TakeErrors();
}

bool TakeAll(const Request& request) {
    dev::Shots shots;
    for (const dev::ShotSet::List list : dev::ShotSet::All()) list(shots);
    std::filesystem::create_directories(request.folder);

    int taken = 0;
    bool faultless = true;
    for (const dev::Shot& shot : shots) {
        if (shot.name.find(request.filter) == std::string::npos) continue;
        const std::vector<std::string> errors = Take(shot, request);
        fmt::print("{}{}\n", shot.name, errors.empty() ? "" : ": " + errors.front());
        faultless = faultless && errors.empty();
        // A shot with errors adds nothing to the count, even if some of its pictures were written.
        taken += errors.empty() ? request.frames : 0;
    }
    fmt::print("shots={}\n", taken);
    // A filter that matches no shot is a failure too.
    return faultless && taken > 0;
}

const dev::Command command("shots", "Write a PNG of all that a player can see",
                           [](dev::Options& options) -> std::function<bool()> {
                               const auto request = std::make_shared<Request>();
                               options.Add("dir", request->folder, "Where to put them");
                               options.Require("dir");
                               options.Add("filter", request->filter, "Only those whose name contains this");
                               options.Add("--width", request->screen.width, "Of the screen");
                               options.Add("--height", request->screen.height, "Of the screen");
                               options.Add("--frames", request->frames, "Pictures of each, to see it move");
                               options.Add("--every", request->every, "Frames of the game between those");
                               return [request] { return TakeAll(*request); };
                           });

} // namespace
