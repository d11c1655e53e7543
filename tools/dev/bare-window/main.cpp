// A window that shows one cleared frame and closes: what the game's first frame is measured against. It opens its
// window as the game does, and reports the time in the same words.
#include <cstdio>
#include <cstdlib>
#include <exception>

#include <GLES3/gl3.h>
#include <SDL.h>

#include "platform/desktop/LaunchTime.h"
#include "platform/gl/GlWindow.h"

int main() {
    try {
        const platform::VideoSystem video(platform::VideoSystem::Output::Display);
        const platform::GlWindow window("Bare window", {720, 1280});
        glClearColor(0, 0, 0, 1);
        glClear(GL_COLOR_BUFFER_BIT);
        SDL_GL_SwapWindow(window.Native());
        std::printf("The first frame is on screen, %.2f s after launch\n", platform::SecondsSinceLaunch());
        return EXIT_SUCCESS;
    } catch (const std::exception& failure) {
        std::fprintf(stderr, "quillo-bare-window: %s\n", failure.what());
        return EXIT_FAILURE;
    }
}
