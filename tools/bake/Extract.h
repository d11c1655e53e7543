#pragma once

#include <string>

#include "bake/Definitions.h"

namespace bake {

/// The markup of one drawing on its own: the style, the definitions that it reaches (after `data-swap`), and itself.
std::string Extract(pugi::xml_node drawing, const Definitions& definitions);

} // namespace bake
