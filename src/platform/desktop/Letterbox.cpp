/*
 * Caps each side of the window by the other and centres what is left.
 */
#include "platform/desktop/Letterbox.h"

namespace platform {

engine::PixelRect Letterbox(int windowWidth, int windowHeight) {
    // A 1920x1080 window gives 810x1080 at x 555; an empty one still gives 1x1.
    const int width = std::max(1, std::min(windowWidth, windowHeight * 3 / 4));
    const int height = std::max(1, std::min(windowHeight, windowWidth * 20 / 9));
    return {(windowWidth - width) / 2, (windowHeight - height) / 2, width, height};
}

} // namespace platform
