/*
 * Writes a bitmap to a PNG file as tightly packed RGB, dropping alpha.
 */
#include "platform/headless/OffscreenDevice.h"

#include <stdexcept>

#include <stb/stb_image_write.h>

namespace platform {

void WritePng(const std::string& path, const engine::Bitmap& screen) {
    constexpr int channels = 3;
    std::vector<std::uint8_t> bytes;
    bytes.reserve(screen.pixels.size() * channels);
    // The bitmap's first row is the lowest, as GL delivers it, whereas a PNG starts at the top, so
    // the rows are taken in reverse.
    for (int y = screen.height - 1; y >= 0; --y) {
        for (int x = 0; x < screen.width; ++x) {
            const engine::Pixel& pixel = screen.At(x, y);
            bytes.insert(bytes.end(), {pixel.r, pixel.g, pixel.b});
        }
    }
    if (stbi_write_png(path.c_str(), screen.width, screen.height, channels, bytes.data(), 0) == 0) {
        throw std::runtime_error("cannot write " + path);
    }
}

} // namespace platform
