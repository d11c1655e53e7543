#pragma once

#include <string>

#include "platform/gl/GlDevice.h"
#include "platform/gl/GlWindow.h"

namespace platform {

/// The game's real drawing, with no display: for tests and screenshots. Only one can be in use at a time.
class OffscreenDevice {
public:
    OffscreenDevice(int width, int height) : window("", {width, height}), device({0, 0, width, height}) {}

    engine::GraphicsDevice& Device() { return device; }

private:
    VideoSystem video{VideoSystem::Output::Offscreen};
    GlWindow window;
    GlDevice device;
};

/// Saves a picture of the screen. Throws when the file cannot be written.
void WritePng(const std::string& path, const engine::Bitmap& screen);

} // namespace platform
