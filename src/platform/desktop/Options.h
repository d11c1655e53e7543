#pragma once

#include <optional>
#include <string>
#include <variant>

#include "engine/core/Math.h"

namespace platform {

/// What the command line asks for.
struct Options {
    /// The options, or the code to exit with once the help, the version or a complaint has been printed.
    static std::variant<Options, int> Parse(int argc, const char* const* argv);

    std::string dataFolder;
    std::optional<glm::ivec2> windowSize;
};

} // namespace platform
