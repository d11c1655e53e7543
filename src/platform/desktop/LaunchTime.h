#pragma once

namespace platform {

/// Seconds since the process was started, from the kernel's record of it, so that the loading of the program and its
/// libraries counts too. Good to a hundredth of a second.
double SecondsSinceLaunch();

} // namespace platform
