/*
 * Makes textures that hold a bitmap, a read function or, for render targets, neither. Write
 * changes the bitmap and widens one range of changed rows, which TextureCache takes and resets
 * when it next fetches the device's copy.
 */
#include "engine/render/Texture.h"

#include <stdexcept>
#include <utility>

namespace engine {

TextureRef Texture::FromBitmap(Bitmap bitmap) {
    // The size has to be read before the bitmap is moved from.
    auto texture = std::make_shared<Texture>(bitmap.width, bitmap.height);
    texture->bitmap = std::move(bitmap);
    return texture;
}

TextureRef Texture::Streamed(int width, int height, std::function<TexturePixels(ChannelOrder)> read) {
    auto texture = std::make_shared<Texture>(width, height);
    texture->read = std::move(read);
    return texture;
}

TextureRef Texture::RenderTarget(int width, int height, TextureFilter filter) {
    auto texture = std::make_shared<Texture>(std::max(width, 1), std::max(height, 1));
    texture->filter = filter;
    return texture;
}

void Texture::Write(const PixelRect& area, std::span<const Pixel> pixels) {
    if (area.width <= 0 || area.height <= 0) return;
    const bool inside =
        area.x >= 0 && area.y >= 0 && area.x + area.width <= bitmap.width && area.y + area.height <= bitmap.height;
    if (!inside || std::ssize(pixels) != std::ptrdiff_t{area.width} * area.height) {
        throw std::out_of_range("the pixels written do not fit the texture");
    }
    for (int row = 0; row < area.height; ++row) {
        std::copy_n(pixels.begin() + std::ptrdiff_t{row} * area.width, area.width, &bitmap.At(area.x, area.y + row));
    }
    // Equal ends mean that nothing is pending, so the old start must not enter the minimum.
    // Writing rows 2 to 4 and then 8 to 9 leaves 2 and 10, which covers the untouched rows
    // between.
    firstChangedRow = firstChangedRow == endChangedRow ? area.y : std::min(firstChangedRow, area.y);
    endChangedRow = std::max(endChangedRow, area.y + area.height);
}

} // namespace engine
