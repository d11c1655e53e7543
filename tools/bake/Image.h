/*
 * Holds an image as one flat run of pixels, row after row, so that rows and whole images can be
 * copied in one go.
 */
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace bake {

// Four bytes without gaps, in the order in which the QOI codec takes and gives them.
struct Pixel {
    std::uint8_t r = 0, g = 0, b = 0, a = 0;

    bool operator==(const Pixel&) const = default;
};

/// Premultiplied RGBA pixels, top row first.
class Image {
public:
    Image() = default;
    Image(int width, int height) : width(width), height(height), pixels(static_cast<std::size_t>(width) * height) {}

    static Image FromQoi(std::string_view bytes);
    std::string ToQoi() const;
    /// A copy of `count` rows from `first` on.
    Image Rows(int first, int count) const;

    int Width() const { return width; }
    int Height() const { return height; }
    // The caller keeps x and y within the image. At a width of 10, (3, 2) is pixel 23.
    Pixel& At(int x, int y) { return pixels[y * width + x]; }
    const Pixel& At(int x, int y) const { return pixels[y * width + x]; }
    bool IsOpaque() const;

private:
    int width = 0;
    int height = 0;
    std::vector<Pixel> pixels;
};

} // namespace bake
