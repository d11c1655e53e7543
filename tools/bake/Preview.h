#pragma once

#include <string>

#include "bake/Files.h"
#include "bake/Report.h"

namespace bake {

struct PreviewOptions {
    std::string background = "#74a35e";
    double zoom = 1;    // picture pixels per SVG px
    std::string filter; // only sprites whose id contains it
};

/// Draws the sprites of a sheet side by side, each named and with its box outlined, into a PNG.
void Preview(const Path& sheet, const Path& png, const PreviewOptions& options, Report& report);

} // namespace bake
