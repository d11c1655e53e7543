#pragma once

#include <string>

#include "bake/Samples.h"

namespace bake {

/// Makes the sound that a `.sound` recipe describes. The format is in docs/content.md.
Samples RenderRecipe(const std::string& text);

/// Performs an `.abc` score. Its lines that begin with `%bake` are recipe lines, and say how it is finished.
Samples RenderScore(const std::string& text);

} // namespace bake
