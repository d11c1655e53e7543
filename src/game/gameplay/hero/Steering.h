#pragma once

#include "game/core/Prelude.h"

namespace engine {
class Camera;
}

/// Turns the finger's moves into the plane's: it keeps the plane inside the stage's bounds, banks it, and pans the
/// camera after it.
class Steering {
public:
    /// The values of a controller's `controlType`.
    static constexpr int FingerFollow = 1, RelativeDrag = 2;
    /// How far above the finger the plane flies when it follows it, in world units.
    static constexpr float FingerGap = 4.75f;

    void SetUp(Handle<Object> planeToSteer);
    /// The bounds scroll with the world, so they are read anew each frame.
    void ReadBounds();

    /// Starts a drag where the finger is now.
    void Begin(int controlType);
    void Drag(int controlType);
    void End();
    /// Takes half of the bank out.
    void Level();
    void FollowWithCamera(int controlType) const;

    float boundLeft = 0, boundRight = 0, boundUp = 0, boundDown = 0;
    float planeBoundsLeft = 0, planeBoundsRight = 0;
    float cameraMin = 0, cameraMax = 0;
    Handle<Object> cameraParent;

private:
    Vec2 Pointer(int controlType) const;
    Vec3 Confined(Vec3 position) const;
    void BankToward(float degrees);

    Handle<Object> plane, upLeft, downRight;
    Handle<Camera> camera;
    Vec2 start{0}, end{0}; ///< world units when following the finger, else pixels
    Vec2 offset{0};        ///< the last frame's drag in world units. It outlasts the touch, so the camera drifts on.
    float previousEndX = 0;
    float bank = 0; ///< degrees about the plane's y axis
};
