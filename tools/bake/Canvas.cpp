/*
 * Draws on a cairo image surface and moves pixels between it and Image. SVG goes through librsvg
 * straight to the context, while an Image is first copied into a temporary Canvas and then painted
 * from there. Colours are copied without being scaled by alpha, so an Image shares cairo's
 * convention of premultiplied colour in both directions.
 */
#include "bake/Canvas.h"

#include <librsvg/rsvg.h>

#include "bake/Report.h"

namespace bake {
namespace {

/// Cairo keeps a pixel as one native word, alpha highest.
std::uint32_t* Row(cairo_surface_t* surface, int y) {
    // The stride counts bytes and may include padding, so the offset is added before the cast to
    // words.
    const std::ptrdiff_t stride = cairo_image_surface_get_stride(surface);
    return reinterpret_cast<std::uint32_t*>(cairo_image_surface_get_data(surface) + y * stride);
}

std::uint32_t ToWord(Pixel pixel) {
    // Alpha is widened first because an int shifted by 24 could reach the sign bit. For example, r
    // 16, g 32, b 48 and a 255 give 0xFF102030.
    return std::uint32_t{pixel.a} << 24 | pixel.r << 16 | pixel.g << 8 | pixel.b;
}

Pixel ToPixel(std::uint32_t word) {
    const auto byte = [word](int shift) { return static_cast<std::uint8_t>(word >> shift); };
    return {byte(16), byte(8), byte(0), byte(24)};
}

} // namespace

Canvas::Canvas(int width, int height)
    : surface(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height), cairo_surface_destroy),
      context(cairo_create(surface.get()), cairo_destroy) {
    // If the surface could not be made, cairo_create returns a context in an error state, so this
    // one check covers both.
    if (cairo_status(context.get()) != CAIRO_STATUS_SUCCESS) Fail("cannot make a canvas of {} x {}", width, height);
}

void Canvas::DrawSvg(const std::string& document) {
    GError* error = nullptr;
    const std::unique_ptr<RsvgHandle, decltype(&g_object_unref)> svg(
        rsvg_handle_new_from_data(reinterpret_cast<const guint8*>(document.data()), document.size(), &error),
        g_object_unref);
    const RsvgRectangle viewport{0, 0, static_cast<double>(cairo_image_surface_get_width(surface.get())),
                                 static_cast<double>(cairo_image_surface_get_height(surface.get()))};
    if (svg && rsvg_handle_render_document(svg.get(), context.get(), &viewport, &error)) return;
    // Either call above may have set the error, in loading or in rendering. It belongs to the
    // caller, and this pointer frees it.
    const std::unique_ptr<GError, decltype(&g_error_free)> reason(error, g_error_free);
    Fail("cannot be drawn: {}", reason->message);
}

void Canvas::DrawImage(const Image& image, int left, int top) {
    const Canvas source(image.Width(), image.Height());
    for (int y = 0; y < image.Height(); ++y) {
        std::uint32_t* row = Row(source.surface.get(), y);
        for (int x = 0; x < image.Width(); ++x) row[x] = ToWord(image.At(x, y));
    }
    // Cairo has to be told that the pixels were changed behind its back before it uses the surface
    // as a source.
    cairo_surface_mark_dirty(source.surface.get());
    cairo_set_source_surface(context.get(), source.surface.get(), left, top);
    cairo_paint(context.get());
}

Image Canvas::Crop(int left, int top, int width, int height) const {
    // Finishes pending drawing before the memory is read directly. The rectangle must lie inside
    // the canvas, as the loops do not check it.
    cairo_surface_flush(surface.get());
    Image image(width, height);
    for (int y = 0; y < height; ++y) {
        const std::uint32_t* row = Row(surface.get(), top + y);
        for (int x = 0; x < width; ++x) image.At(x, y) = ToPixel(row[left + x]);
    }
    return image;
}

void Canvas::SavePng(const Path& file) const {
    if (cairo_surface_write_to_png(surface.get(), file.c_str()) != CAIRO_STATUS_SUCCESS) {
        Fail("cannot write {}", file.string());
    }
}

} // namespace bake
