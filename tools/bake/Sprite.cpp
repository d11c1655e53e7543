/*
 * Turns a sprite into pixels and into a file name that stands for them. Both come from the same
 * oversize SVG document, so a change to the drawing, its box or its scale changes the name too.
 */
#include "bake/Sprite.h"

#include <cmath>

#include "bake/Cache.h"
#include "bake/Canvas.h"

namespace bake {
namespace {

/// Filters fray at a canvas's edge, so a sprite is drawn this many pixels oversize and cropped.
constexpr int bleed = 32;

// At least 1, so that a tiny box gives neither an empty image nor a division by zero below.
int Pixels(double length, double scale) {
    return std::max(1, static_cast<int>(std::lround(length * scale)));
}

std::string OversizeDocument(const Sprite& sprite) {
    const Box& box = sprite.box;
    // The margin in SVG px: a box 100 wide at scale 2 is 200 pixels wide, so 32 pixels are 16
    // units on each side.
    const double bleedX = bleed * box.width / sprite.PixelWidth();
    const double bleedY = bleed * box.height / sprite.PixelHeight();
    return fmt::format(R"(<svg{} width="{}" height="{}" viewBox="{} {} {} {}" preserveAspectRatio="none">{}</svg>)",
                       sprite.rootAttributes, sprite.PixelWidth() + 2 * bleed, sprite.PixelHeight() + 2 * bleed,
                       box.x - bleedX, box.y - bleedY, box.width + 2 * bleedX, box.height + 2 * bleedY, sprite.markup);
}

} // namespace

int Sprite::PixelWidth() const {
    return Pixels(box.width, scale);
}

int Sprite::PixelHeight() const {
    return Pixels(box.height, scale);
}

std::string Sprite::Key() const {
    return Hash(OversizeDocument(*this)) + ".qoi";
}

Image Sprite::Render() const {
    Canvas canvas(PixelWidth() + 2 * bleed, PixelHeight() + 2 * bleed);
    canvas.DrawSvg(OversizeDocument(*this));
    return canvas.Crop(bleed, bleed, PixelWidth(), PixelHeight());
}

} // namespace bake
