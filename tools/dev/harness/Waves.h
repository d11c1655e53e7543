// Sending in a chosen wave, for tests and tools.
#pragma once

#include <string>
#include <vector>

#include "harness/Game.h"

namespace harness {

struct Wave {
    std::string name; ///< such as "basic-07"
    std::string path; ///< of its template
};

/// Every wave of the stages.
std::vector<Wave> AllWaves();
/// Places a copy of a wave's template where a chooser would.
Handle<Object> SendWave(std::string_view path);

} // namespace harness
