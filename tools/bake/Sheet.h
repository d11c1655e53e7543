#pragma once

#include <vector>

#include "bake/Files.h"
#include "bake/Report.h"
#include "bake/Sprite.h"

namespace bake {

/// The folder under `assets/art` whose files hold shared definitions, not sprites.
inline constexpr std::string_view sharedFolderName = "defs";

/// The sprites of an SVG sheet: its top-level elements that have a `data-box`. Faulty ones are reported and left out.
std::vector<Sprite> ReadSheet(const Path& sheet, const Path& sharedFolder, Report& report);

} // namespace bake
