// The picture's size in pixels. Screen positions count from its lower left corner.
#pragma once

#include "engine/core/Math.h"
#include "engine/scene/World.h"

namespace engine::Screen {

inline int Width() {
    return World::Current().platform.screenWidth;
}
inline int Height() {
    return World::Current().platform.screenHeight;
}
inline Vec2 Size() {
    return {Width(), Height()};
}
inline float Aspect() {
    return Size().x / Size().y;
}
inline void KeepAwake(bool awake) {
    World::Current().platform.keepScreenAwake = awake;
}

} // namespace engine::Screen
