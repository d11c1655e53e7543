#pragma once

#include <optional>

#include "platform/gl/GlDevice.h"
#include "platform/gl/GlWindow.h"

union SDL_Event;
struct SDL_KeyboardEvent;

namespace engine {
class Platform;
class World;
} // namespace engine

namespace platform {

/// The game's window. It shows the screen, letterboxed, and turns the mouse and the keys into the engine's input.
class GameWindow {
public:
    /// Without a size it is the largest portrait window that fits. Gives `host` its screen size and its device.
    GameWindow(engine::Platform& host, std::optional<glm::ivec2> size);

    /// Passes on what has happened since the last call. Returns false once the window has been closed.
    bool PumpEvents(engine::World& world);
    /// Shows the frame that was just drawn.
    void Present();

private:
    void FitScreen();
    void FollowRequests();
    void Dispatch(const SDL_Event& event, engine::World& world) const;
    static void DispatchKey(const SDL_KeyboardEvent& key);
    engine::Vec2 ToScreen(int windowX, int windowY) const;

    engine::Platform& host;
    VideoSystem video{VideoSystem::Output::Display};
    GlWindow window;
    GlDevice device{{}};
    glm::ivec2 pixels{0}; ///< of the whole window, which on a dense display outnumber its points
    engine::PixelRect screenArea;
};

} // namespace platform
