// The one copy of the header-only image codec's functions. Its decoder asks for the memory of the whole image at
// once; DecodeQoi hands it the caller's.
#include <cstdlib>
#include <utility>

#include "engine/render/Qoi.h"

namespace {

thread_local void* target = nullptr;
thread_local std::size_t targetSize = 0;

void* Allocate(std::size_t size) {
    if (target && size == targetSize) return std::exchange(target, nullptr);
    return std::malloc(size);
}

} // namespace

#define QOI_MALLOC(size) Allocate(size)
#define QOI_FREE(pointer) std::free(pointer)
#define QOI_IMPLEMENTATION
#include <qoi.h>

namespace engine {

bool DecodeQoi(std::string_view bytes, int width, int height, Pixel* into) {
    target = into;
    targetSize = sizeof(Pixel) * static_cast<std::size_t>(width) * static_cast<std::size_t>(height);
    qoi_desc format{};
    void* const decoded = qoi_decode(bytes.data(), static_cast<int>(bytes.size()), &format, sizeof(Pixel));
    target = nullptr;
    if (decoded != into) std::free(decoded); // an image of another size, or none
    return decoded == into && std::cmp_equal(format.width, width) && std::cmp_equal(format.height, height);
}

} // namespace engine
