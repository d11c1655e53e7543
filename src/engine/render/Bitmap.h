#pragma once

#include <cstddef>
#include <vector>

#include "engine/render/Vertex.h"

namespace engine {

/// A rectangle of whole pixels.
struct PixelRect {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;

    bool operator==(const PixelRect&) const = default;
};

/// A picture in memory, row after row. Row 0 lies at texture coordinate v = 0: the bottom, for a picture of the screen.
struct Bitmap {
    Bitmap() = default;
    Bitmap(int columns, int rows, Pixel fill = {}) : width(columns), height(rows), pixels(Index(0, rows), fill) {}

    Pixel& At(int x, int y) { return pixels[Index(x, y)]; }
    const Pixel& At(int x, int y) const { return pixels[Index(x, y)]; }

    int width = 0;
    int height = 0;
    std::vector<Pixel> pixels;

private:
    std::size_t Index(int x, int y) const { return static_cast<std::size_t>(y) * width + x; }
};

} // namespace engine
