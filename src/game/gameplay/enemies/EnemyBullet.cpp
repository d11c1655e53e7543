/*
 * Moves pooled shots through a cycle of parked, requested and flying. A gun takes the next bullet
 * in turn and sets its start position and request flag; the bullet's next update launches it, and
 * later ones move it along a direction fixed at launch, so an aimed shot does not home. Leaving
 * the view or straying too far parks it again.
 */
#include "game/gameplay/enemies/EnemyBullet.h"

#include "engine/render/Camera.h"
#include "game/gameplay/hero/HeroController.h"

namespace {

constexpr Vec3 down{0, -1, 0};
/// A shot this far from the camera has missed the view altogether, and so will never be told that it left.
constexpr float lostDistance = 45;

} // namespace

const Registered<EnemyBullet> registered;

void EnemyBullet::Describe(TypeInfo<EnemyBullet>& type) {
    type.Field("speed", &EnemyBullet::speed);
    type.Field("FireStraight", &EnemyBullet::FireStraight);
    type.Field("enemyPosition", &EnemyBullet::enemyPosition);
    type.Operation("ResetBullet", &EnemyBullet::ResetBullet);
}

EnemyBullet& EnemyBullet::NextOf(const Object& pool, int& index) {
    // The index is left one past the bullet handed out, so it is wrapped here before use. This
    // also covers an index kept from a larger pool.
    if (index >= pool.ChildCount()) index = 0;
    return *pool.Child(index++)->Require<EnemyBullet>();
}

void EnemyBullet::ResetBullet() {
    if (available) return;
    available = true;
    // Local zero is the pool's origin, as the bullet is the pool's child.
    object->SetLocalPosition(Vec3(0));
}

Vec3 EnemyBullet::TargetPosition() const {
    constexpr Vec3 heroToShotPlane{0, 0, -15};
    return HeroController::Instance()->object->Position() + heroToShotPlane;
}

void EnemyBullet::OnUpdate() {
    if (available) {
        if (initialized) Launch();
        return;
    }
    object->Translate(directionVector * (static_cast<float>(speed) * Time::Delta()));
    // Taken in the plane of the screen, so the camera's depth does not count toward the distance.
    const Vec2 fromCamera = object->Position() - Camera::Main()->object->Position();
    if (glm::length(fromCamera) > lostDistance) ResetBullet();
}

void EnemyBullet::Launch() {
    available = initialized = false;
    // Takes x and y from the enemy but keeps the bullet's own depth.
    object->SetPosition({Vec2(enemyPosition), object->Position().z});
    directionVector = FireStraight ? down : Normalized(TargetPosition() - object->Position());
    // With only a depth component left, the shot would hang still on the screen.
    if (Vec2(directionVector) == Vec2(0)) directionVector = down; // fired from right on top of the hero
}
