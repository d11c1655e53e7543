// What the build knows about itself.
#pragma once

#include <string>

namespace platform::BuildInfo {

std::string AssetFolder();
std::string BakedFolder();
std::string Version();

} // namespace platform::BuildInfo
