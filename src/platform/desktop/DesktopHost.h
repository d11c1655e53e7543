#pragma once

#include "platform/desktop/Options.h"

namespace platform {

/// Runs the game in a window until that is closed or the process is asked to end. Returns the exit code.
int RunOnDesktop(const Options& options);

} // namespace platform
