/*
 * Returns the folders and version that the build defines as macros.
 */
#include "platform/BuildInfo.h"

namespace platform::BuildInfo {

std::string AssetFolder() {
    return QUILLO_ASSETS;
}

std::string BakedFolder() {
    return QUILLO_BAKED;
}

std::string Version() {
    return QUILLO_VERSION;
}

} // namespace platform::BuildInfo
