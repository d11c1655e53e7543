/*
 * Runs the game with the parsed options, or exits with the parser's code.
 */
#include "platform/desktop/DesktopHost.h"

int main(int argc, char** argv) {
    const auto request = platform::Options::Parse(argc, argv);
    if (const auto* options = std::get_if<platform::Options>(&request)) return platform::RunOnDesktop(*options);
    return *std::get_if<int>(&request);
}
