#pragma once

#include <string_view>

#include "engine/render/Vertex.h"

namespace engine {

/// Decodes an image of exactly `width` x `height` into `target`, which has room for it. False if the bytes hold
/// anything else. It allocates nothing, so many can run side by side without swelling the threads' heaps.
bool DecodeQoi(std::string_view bytes, int width, int height, Pixel* target);

} // namespace engine
