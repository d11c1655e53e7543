/*
 * Converts images to and from QOI, and copies or checks their pixels. The codec keeps the values
 * as they are, so premultiplied colour stays premultiplied in the file.
 */
#include "bake/Image.h"

#include <algorithm>
#include <cstdlib>
#include <memory>

#include "bake/Report.h"

// The game has its own copy of the codec, and the tests link both: these names keep the two apart.
#define qoi_encode BakeQoiEncode
#define qoi_decode BakeQoiDecode
#define QOI_NO_STDIO
#define QOI_IMPLEMENTATION
#include <qoi.h>

namespace bake {
namespace {

using Buffer = std::unique_ptr<void, decltype(&std::free)>;

constexpr int channels = sizeof(Pixel);

} // namespace

Image Image::FromQoi(std::string_view bytes) {
    qoi_desc header{};
    // Asking for 4 channels gives RGBA even from a file without alpha, so the result can be copied
    // straight into `pixels`. The codec allocates with malloc, hence `std::free`.
    const Buffer decoded(qoi_decode(bytes.data(), static_cast<int>(bytes.size()), &header, channels), std::free);
    if (!decoded) Fail("expected a QOI image");
    Image image(static_cast<int>(header.width), static_cast<int>(header.height));
    std::copy_n(static_cast<const Pixel*>(decoded.get()), image.pixels.size(), image.pixels.begin());
    return image;
}

std::string Image::ToQoi() const {
    const qoi_desc header{static_cast<unsigned>(width), static_cast<unsigned>(height), channels, QOI_SRGB};
    int size = 0;
    const Buffer encoded(qoi_encode(pixels.data(), &header, &size), std::free);
    // An image without width or height ends here, since the encoder refuses it.
    if (!encoded) Fail("cannot encode an image of {} x {}", width, height);
    return {static_cast<const char*>(encoded.get()), static_cast<std::size_t>(size)};
}

Image Image::Rows(int first, int count) const {
    Image rows(width, count);
    // The rows asked for must lie within the image. At a width of 100, row 3 starts at pixel 300.
    std::copy_n(pixels.begin() + static_cast<std::ptrdiff_t>(first) * width, rows.pixels.size(), rows.pixels.begin());
    return rows;
}

bool Image::IsOpaque() const {
    return std::ranges::all_of(pixels, [](Pixel pixel) { return pixel.a == UINT8_MAX; });
}

} // namespace bake
