#pragma once

#include <chrono>

namespace platform {

/// Holds the game to its frame rate by sleeping, whatever the display's refresh rate is.
class FramePacer {
public:
    /// Sleeps until the next frame is due. Returns the seconds since the previous one began.
    float WaitForFrame(int framesPerSecond);

private:
    using Clock = std::chrono::steady_clock;

    Clock::time_point frameStart = Clock::now();
};

} // namespace platform
