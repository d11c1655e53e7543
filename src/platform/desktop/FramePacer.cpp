#include "platform/desktop/FramePacer.h"

#include <thread>
#include <utility>

namespace platform {

float FramePacer::WaitForFrame(int framesPerSecond) {
    const Clock::duration period = Clock::duration{std::chrono::seconds{1}} / framesPerSecond;
    const Clock::time_point due = frameStart + period;
    std::this_thread::sleep_until(due);

    // A frame that is only a little late keeps its place in the rhythm, so that motion stays even and the next frame
    // makes up the time. After a real stall the rhythm starts afresh.
    const Clock::time_point now = Clock::now();
    const Clock::time_point previous = std::exchange(frameStart, now - due < period ? due : now);
    return std::chrono::duration<float>(frameStart - previous).count();
}

} // namespace platform
