#pragma once

#include <array>
#include <optional>
#include <string>

#include "bake/Image.h"

namespace bake {

struct Box {
    double x = 0, y = 0, width = 0, height = 0;
};

/// One drawing of a sheet, with all that is needed to render it.
struct Sprite {
    std::string id;
    std::string origin;                         // the file and id, for messages
    Box box;                                    // SVG px
    double scale = 1;                           // baked pixels per SVG px
    std::optional<std::array<double, 4>> slice; // left, top, right, bottom
    bool tile = false;
    std::string rootAttributes; // of the <svg> element
    std::string markup;         // the drawing, and only those definitions that it reaches

    int PixelWidth() const;
    int PixelHeight() const;

    /// Differs whenever the pixels may.
    std::string Key() const;

    Image Render() const;
};

} // namespace bake
