/*
 * Moves and banks the plane by the finger and pans the camera's parent sideways. SetUp must run
 * first, since it finds the bounds and derives the limits for plane and camera. Begin then marks
 * the start of a touch, each Drag turns the move since the last one into an offset, and
 * FollowWithCamera uses that offset.
 */
#include "game/gameplay/hero/Steering.h"

#include "engine/render/Camera.h"
#include "engine/services/Input.h"
#include "engine/services/Screen.h"

namespace {

constexpr float ViewHeight = 45;
constexpr float EdgeMargin = 4;       // times the aspect
constexpr float FollowRate = 8;       // per second
constexpr float SidewaysDrag = 0.97f; // of the finger's move
constexpr float BankPerUnit = -45;    // degrees
constexpr float MaxBank = 35;         // degrees
constexpr float CameraRate = 3;       // per second
constexpr float CameraLead = 5.2f;    // times the drag
constexpr float CameraRecoil = -1.5f;

} // namespace

void Steering::SetUp(Handle<Object> planeToSteer) {
    plane = planeToSteer;
    camera = Camera::Main();
    cameraParent = camera->object->Parent();
    upLeft = Scenes::At("Bounds/BoundUpLeft");
    downRight = Scenes::At("Bounds/BoundDownRight");
    ReadBounds();

    const float aspect = camera->Aspect();
    cameraMin = boundLeft + camera->orthographicSize * aspect;
    cameraMax = boundRight - camera->orthographicSize * aspect;
    // If the view is wider than the bounds the limits cross, and std::clamp needs the lower one
    // first. Both become the middle, which holds the camera there.
    if (cameraMin > cameraMax) cameraMin = cameraMax = (boundLeft + boundRight) / 2;
    planeBoundsLeft = boundLeft + EdgeMargin * aspect;
    planeBoundsRight = boundRight - EdgeMargin * aspect;
}

void Steering::ReadBounds() {
    boundLeft = upLeft->Position().x;
    boundUp = upLeft->Position().y;
    boundRight = downRight->Position().x;
    boundDown = downRight->Position().y;
}

Vec2 Steering::Pointer(int controlType) const {
    const Vec2 pixels = Input::TouchPosition();
    return controlType == FingerFollow ? Vec2(camera->ScreenToWorldPoint(pixels)) : pixels;
}

Vec3 Steering::Confined(Vec3 position) const {
    return {std::clamp(position.x, planeBoundsLeft, planeBoundsRight), std::clamp(position.y, boundDown, boundUp),
            position.z};
}

void Steering::Begin(int controlType) {
    start = end = Pointer(controlType);
}

void Steering::Drag(int controlType) {
    end = Pointer(controlType);
    const Vec3 position = plane->Position();
    if (controlType == FingerFollow) {
        offset = end - start;
        const Vec3 target = Confined({end.x, end.y + FingerGap, position.z});
        // Covers a share of the remaining way each frame: at 0.02 seconds a frame, 8 * 0.02 is
        // 16%.
        plane->SetPosition(Lerp(position, target, FollowRate * Time::Delta()));
        BankToward(offset.x * BankPerUnit);
    } else if (controlType == RelativeDrag) {
        // A full screen height of pixels counts as 45 units, so a drag of 192 pixels on a screen
        // 1920 high moves 4.5 units upwards.
        offset = (end - start) / Screen::Size().y * ViewHeight;
        plane->SetPosition(Confined(position + Vec3(SidewaysDrag * offset.x, offset.y, 0)));
        BankToward(offset.x * BankPerUnit);
    }
    // The next drag is measured from here, so the offset is one frame's move and not the whole
    // touch's.
    start = end;
    previousEndX = end.x;
}

void Steering::End() {
    start = end = Vec2(0);
    previousEndX = 0;
}

void Steering::Level() {
    BankToward(0);
}

void Steering::BankToward(float degrees) {
    // Goes half of the shorter way round to the target, then limits the result. From 0 towards -45
    // it gives -22.5, then -33.75, then stops at -35.
    bank = std::clamp(bank + std::remainder(degrees - bank, 360.0f) / 2, -MaxBank, MaxBank);
    plane->SetLocalRotation(Euler({0, bank, 0}));
}

void Steering::FollowWithCamera(int controlType) const {
    float shift = CameraLead * offset.x;
    if (offset.x == 0 && controlType == FingerFollow) shift = (end.x - previousEndX) / CameraRecoil;

    Vec3 position = cameraParent->LocalPosition();
    // A drag of 1 unit asks for a shift of 5.2, of which a frame of 0.02 seconds takes 6%, about
    // 0.31.
    position.x = std::clamp(Lerp(position.x, position.x + shift, CameraRate * Time::Delta()), cameraMin, cameraMax);
    cameraParent->SetLocalPosition(position);
}
