// Class-wide variables outlive scenes but not the application. Tests and tools launch it many times in one process,
// so every such variable is listed here and set back at each launch.
#pragma once

#include <functional>

namespace engine {

void RegisterLaunchReset(const void* variable, std::function<void()> reset);
void RestoreLaunchState();

/// Components call this through `TypeInfo::Static`; anything else as `const bool listed = ResetAtLaunch(a, b);`.
template <class... Variables>
bool ResetAtLaunch(Variables&... variables) {
    (RegisterLaunchReset(&variables, [target = &variables, initial = variables] { *target = initial; }), ...);
    return true;
}

} // namespace engine
