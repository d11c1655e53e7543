#pragma once

#include <memory>
#include <string>

#include <cairo.h>

#include "bake/Files.h"
#include "bake/Image.h"

namespace bake {

/// A transparent surface that SVG is drawn on.
class Canvas {
public:
    Canvas(int width, int height);

    /// Draws the document over the whole canvas.
    void DrawSvg(const std::string& document);
    /// Blends the image over the canvas. It must lie inside.
    void DrawImage(const Image& image, int left, int top);

    Image Crop(int left, int top, int width, int height) const;
    void SavePng(const Path& file) const;

private:
    std::unique_ptr<cairo_surface_t, decltype(&cairo_surface_destroy)> surface;
    std::unique_ptr<cairo_t, decltype(&cairo_destroy)> context;
};

} // namespace bake
