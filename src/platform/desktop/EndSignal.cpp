/*
 * Turns the first SIGINT or SIGTERM into a flag to poll, and starts an alarm that ends the process
 * if it outlasts the grace period.
 */
#include "platform/desktop/EndSignal.h"

#include <csignal>

#include <unistd.h>

namespace platform::EndSignal {
namespace {

volatile std::sig_atomic_t asked = 0;
unsigned grace = 0;

void EndNow(int /*alarm*/) {
    std::signal(SIGTERM, SIG_DFL);
    std::raise(SIGTERM);
}

void Ask(int /*signal*/) {
    // Repeated signals must not restart the alarm.
    if (asked != 0) return;
    asked = 1;
    alarm(grace);
}

} // namespace

void Install(unsigned graceSeconds) {
    grace = graceSeconds;
    std::signal(SIGALRM, EndNow);
    std::signal(SIGINT, Ask);
    std::signal(SIGTERM, Ask);
}

bool Asked() {
    return asked != 0;
}

} // namespace platform::EndSignal
