#include "engine/scene/LaunchState.h"

#include <map>

#include "engine/scene/Type.h"

namespace engine {
namespace {

std::map<const void*, std::function<void()>>& Resets() {
    static std::map<const void*, std::function<void()>> resets;
    return resets;
}

} // namespace

void RegisterLaunchReset(const void* variable, std::function<void()> reset) {
    Resets().insert({variable, std::move(reset)});
}

void RestoreLaunchState() {
    Type::All(); // describing a class is what lists its variables
    for (const auto& entry : Resets()) entry.second();
}

} // namespace engine
