/*
 * Turns the command line into options or an exit code. The data folder starts from the environment
 * and is overwritten in place if the option is given. A size is checked while CLI11 parses, so a
 * bad one throws through the parser and ends in the same complaint as an unknown option.
 */
#include "platform/desktop/Options.h"

#include <charconv>
#include <cstdlib>

#include <CLI/CLI.hpp>
#include <fmt/core.h>

#include "platform/BuildInfo.h"

namespace platform {
namespace {

constexpr int ShortestSide = 90;
constexpr int LongestSide = 8192;
constexpr int UsageMistake = 2;

std::string DefaultDataFolder() {
    const char* dataHome = std::getenv("XDG_DATA_HOME");
    // A relative path is passed over, as it would move the save with the working directory.
    if (dataHome && *dataHome == '/') return fmt::format("{}/quillo-plane", dataHome);
    const char* home = std::getenv("HOME");
    return fmt::format("{}/.local/share/quillo-plane", home ? home : ".");
}

int ParseSide(std::string_view text) {
    int side = 0;
    const char* end = text.data() + text.size();
    // Stopping before the end rejects "720p". Empty or overflowing text leaves `side` at 0, which
    // the range rejects.
    if (std::from_chars(text.data(), end, side).ptr != end || side < ShortestSide || side > LongestSide) {
        throw CLI::ValidationError("--size",
                                   fmt::format("expected WxH, each from {} to {}", ShortestSide, LongestSide));
    }
    return side;
}

glm::ivec2 ParseSize(std::string_view text) {
    const std::size_t cross = text.find('x');
    // Without a cross the second side is empty and so refused; "720x1280x2" fails on "1280x2".
    return {ParseSide(text.substr(0, cross)), ParseSide(cross == std::string_view::npos ? "" : text.substr(cross + 1))};
}

} // namespace

std::variant<Options, int> Options::Parse(int argc, const char* const* argv) {
    Options options{.dataFolder = DefaultDataFolder()};
    CLI::App app("Quillo Plane: drag with the left mouse button to fly; Escape goes back.", "quillo");
    app.set_version_flag("--version", "Quillo Plane " + BuildInfo::Version());
    app.add_option("--data-dir", options.dataFolder, "Where the save and the log are kept")->type_name("DIR");
    app.add_option_function<std::string>(
           "--size", [&options](const std::string& text) { options.windowSize = ParseSize(text); },
           "The window's size, such as 720x1280")
        ->type_name("WxH");
    try {
        app.parse(argc, argv);
    } catch (const CLI::Success& request) {
        return app.exit(request);
    } catch (const CLI::ParseError& mistake) {
        fmt::print(stderr, "quillo: {} (see --help)\n", mistake.what());
        return UsageMistake;
    }
    return options;
}

} // namespace platform
