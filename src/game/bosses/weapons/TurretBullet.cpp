#include "game/bosses/weapons/TurretBullet.h"

#include "engine/render/Camera.h"
#include "game/gameplay/hero/HeroController.h"
#include "game/gameplay/stage/LevelGenerator.h"

namespace {

const Registered<SmallWingTurretBullet, ShipTurretBullet, VolleyShot> registered;

constexpr Vec3 AimOffset{0, 0, -15};
constexpr float BelowView = 12; // under the camera: a bullet that leaves the view here is gone
constexpr float OutOfPlay = 40; // from the camera, in any direction: no scrolling or panning brings it back

/// The way to `target`, flattened toward the screen the closer the two points lie as seen from the world's origin.
Vec3 FlightDirection(Vec3 from, Vec3 target) {
    const float distance = glm::distance(Normalized(target), Normalized(from));
    const Vec3 direction = Normalized(target - from);
    // The same as dividing x and y by the distance, and sound when that is 0.
    const Vec3 flattened = Normalized(Vec3(direction.x, direction.y, direction.z * distance));
    return flattened == Vec3(0) ? direction : flattened;
}

} // namespace

void TurretBullet::Describe(TypeInfo<TurretBullet>& type) {
    type.Operation("ResetBullet", &TurretBullet::ResetBullet);
    type.Operation("DisableBullet", &TurretBullet::DisableBullet);
}

void TurretBullet::OnStart() {
    mainCameraPosition = Camera::Main()->object;
}

float TurretBullet::UpwardBonus() {
    return LevelGenerator::currentStage % 3 == 0 ? 6 : 3;
}

void TurretBullet::FireBullet() {
    StartRoutine(BulletFired());
    CallAfter("DisableBullet", 7);
}

Routine TurretBullet::BulletFired() {
    const Vec3 targetPosition = HeroController::Instance()->object->Position() + AimOffset;
    const Vec3 direction = FlightDirection(object->Position(), targetPosition);
    const float actualSpeed = Speed(targetPosition.y > object->Position().y);
    while (!available) {
        co_await NextFrame();
        object->Translate(direction * Time::Delta() * actualSpeed);
        if (IsOutOfPlay()) ResetBullet();
    }
}

bool TurretBullet::IsOutOfPlay() const {
    return glm::distance(Vec2(object->Position()), Vec2(mainCameraPosition->Position())) > OutOfPlay;
}

void TurretBullet::OnBecameInvisible() {
    if (mainCameraPosition && object->Position().y < mainCameraPosition->Position().y - BelowView) ResetBullet();
}

void TurretBullet::ResetBullet() {
    if (!available) object->Destroy();
}

void SmallWingTurretBullet::Describe(TypeInfo<SmallWingTurretBullet>& type) {
    type.Inherit<TurretBullet>();
    type.Static(speed);
}

void VolleyShot::Describe(TypeInfo<VolleyShot>& type) {
    type.Operation("ResetBullet", &VolleyShot::ResetBullet);
}
