/*
 * Joins an SDL window to the engine. Each pump first brings SDL's text entry and screen saver into
 * line with what the engine asks for, then measures the drawable area, and last turns queued
 * events into input calls and focus changes. `FitScreen` sets `pixels` and `screenArea`, which
 * `ToScreen` and `Present` read afterwards, so measuring has to come before any click is
 * converted.
 */
#include "platform/desktop/GameWindow.h"

#include <SDL.h>

#include "engine/scene/World.h"
#include "engine/services/Input.h"
#include "engine/services/Platform.h"
#include "platform/desktop/Letterbox.h"

namespace platform {
namespace {

namespace Input = engine::Input;

// The largest 9:16 size in whole sixteenths, after leaving room for a title bar. A usable area of
// 1920x1048 gives min(1000 / 16, 1920 / 9) = 62, so 558x992. The starting rectangle yields
// 720x1280 if SDL fills in nothing.
glm::ivec2 LargestPortraitSize() {
    constexpr int titleBarRoom = 48;
    SDL_Rect desktop{0, 0, 720, 1280 + titleBarRoom};
    SDL_GetDisplayUsableBounds(0, &desktop);
    const int sixteenth = std::max(1, std::min((desktop.h - titleBarRoom) / 16, desktop.w / 9));
    return {sixteenth * 9, sixteenth * 16};
}

/// Waiting for the display stops tearing, but a slow display must not hold the game below its frame rate.
void ChooseSwapInterval(SDL_Window* window) {
    // A 59.94 Hz display may be reported as 59, so a limit of 60 would wrongly turn waiting off.
    // An unknown rate is 0 and does not wait either.
    constexpr int slowestUsableHertz = 59;
    SDL_DisplayMode mode{};
    SDL_GetCurrentDisplayMode(SDL_GetWindowDisplayIndex(window), &mode);
    SDL_GL_SetSwapInterval(mode.refresh_rate >= slowestUsableHertz ? 1 : 0);
}

} // namespace

GameWindow::GameWindow(engine::Platform& host, std::optional<glm::ivec2> size)
    : host(host), window("Quillo Plane", size ? *size : LargestPortraitSize()) {
    // The click that brings the window to the front also counts as a press in the game.
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    ChooseSwapInterval(window.Native());
    FitScreen();
    host.Provide<engine::GraphicsDevice>(device);
}

bool GameWindow::PumpEvents(engine::World& world) {
    FollowRequests();
    SDL_PumpEvents();
    // Pumping has let SDL take in a pending resize, so the measure here fits the window that the
    // events below are converted for.
    FitScreen();
    for (SDL_Event event; SDL_PollEvent(&event) != 0;) {
        if (event.type == SDL_QUIT) return false;
        Dispatch(event, world);
    }
    return true;
}

void GameWindow::Present() {
    device.PaintBars(pixels.x, pixels.y);
    SDL_GL_SwapWindow(window.Native());
}

void GameWindow::FitScreen() {
    SDL_GL_GetDrawableSize(window.Native(), &pixels.x, &pixels.y);
    screenArea = Letterbox(pixels.x, pixels.y);
    device.SetScreenArea(screenArea);
    host.screenWidth = screenArea.width;
    host.screenHeight = screenArea.height;
}

void GameWindow::FollowRequests() {
    if (Input::IsTextEntry() != (SDL_IsTextInputActive() == SDL_TRUE)) {
        Input::IsTextEntry() ? SDL_StartTextInput() : SDL_StopTextInput();
    }
    // One flag asks for wakefulness and the other reports the saver as enabled, so equal values
    // mean that they disagree.
    if (host.keepScreenAwake == (SDL_IsScreenSaverEnabled() == SDL_TRUE)) {
        host.keepScreenAwake ? SDL_DisableScreenSaver() : SDL_EnableScreenSaver();
    }
}

// SDL reports the first finger on a touch screen as the left mouse button, so that needs no case of its own.
void GameWindow::Dispatch(const SDL_Event& event, engine::World& world) const {
    switch (event.type) {
        case SDL_MOUSEBUTTONDOWN:
            if (event.button.button == SDL_BUTTON_LEFT) Input::Press(ToScreen(event.button.x, event.button.y));
            break;
        case SDL_MOUSEBUTTONUP:
            if (event.button.button == SDL_BUTTON_LEFT) Input::Release();
            break;
        case SDL_MOUSEMOTION: Input::Move(ToScreen(event.motion.x, event.motion.y)); break;
        case SDL_MOUSEWHEEL: Input::TurnWheel(event.wheel.preciseY); break;
        case SDL_KEYDOWN:
        case SDL_KEYUP: DispatchKey(event.key); break;
        case SDL_TEXTINPUT: Input::Type(event.text.text); break;
        case SDL_WINDOWEVENT:
            if (event.window.event == SDL_WINDOWEVENT_FOCUS_GAINED) world.SetFocus(true);
            if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST) world.SetFocus(false);
            break;
        default: break;
    }
}

void GameWindow::DispatchKey(const SDL_KeyboardEvent& key) {
    const bool down = key.state == SDL_PRESSED;
    const SDL_Keycode code = key.keysym.sym;
    // A held key repeats its down event, and only the first may count. A release has a repeat of 0
    // and passes.
    if (code == SDLK_ESCAPE && key.repeat == 0) Input::SetBackKey(down);
    // SDL sends no text event for these keys, so they are typed as characters here. Repeats are
    // let through, so holding backspace goes on deleting.
    if (!down || !Input::IsTextEntry()) return;
    if (code == SDLK_BACKSPACE) Input::Type("\b");
    if (code == SDLK_RETURN || code == SDLK_KP_ENTER) Input::Type("\n");
}

// Turns window points, counted from the top left, into screen pixels counted from the bottom left,
// taking the middle of the point. In a 360x640 window with 720x1280 pixels and no bars, (0, 0)
// becomes (0.5, 639.5) and then (1, 1279). Over the bars the result lies outside the screen.
engine::Vec2 GameWindow::ToScreen(int windowX, int windowY) const {
    glm::ivec2 points;
    SDL_GetWindowSize(window.Native(), &points.x, &points.y);
    const engine::Vec2 fromCorner = engine::Vec2(windowX, points.y - 1 - windowY) + 0.5f;
    return fromCorner * engine::Vec2(pixels) / engine::Vec2(points) - engine::Vec2(screenArea.x, screenArea.y);
}

} // namespace platform
