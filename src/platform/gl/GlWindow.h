#pragma once

#include <memory>

#include "engine/core/Math.h"

struct SDL_Window;

namespace platform {

/// Keeps SDL's video system up. Throws, with a line for the player, when it cannot start.
class VideoSystem {
public:
    enum class Output { Display, Offscreen };

    explicit VideoSystem(Output output);
    ~VideoSystem();
    VideoSystem(const VideoSystem&) = delete;
    VideoSystem& operator=(const VideoSystem&) = delete;
};

/// A window with a current OpenGL ES 3 context. It needs the video system to be up.
class GlWindow {
public:
    GlWindow(const char* title, glm::ivec2 size);

    SDL_Window* Native() const { return window.get(); }

private:
    std::unique_ptr<SDL_Window, void (*)(SDL_Window*)> window;
    std::unique_ptr<void, void (*)(void*)> context;
};

} // namespace platform
