#pragma once

#include "engine/render/Bitmap.h"

namespace platform {

/// The game's screen within a window: the largest centred area that is no narrower than 9:20 and no wider than 3:4.
engine::PixelRect Letterbox(int windowWidth, int windowHeight);

} // namespace platform
