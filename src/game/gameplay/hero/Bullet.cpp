/*
 * Runs the hero's pooled shots through a cycle of waiting, launch, flight and parking.
 * PooledBullet::OnUpdate steers it with two flags: a parked bullet waits until initialized is set,
 * jumps to its muzzle, and flies until HasLeft says it is out. Bullet and SideBullet supply the
 * muzzle, the bounds and the movement, and SideBullet extends Park because its two halves move
 * apart.
 */
#include "game/gameplay/hero/Bullet.h"

#include "engine/animation/ClipPlayer.h"
#include "game/gameplay/hero/HeroController.h"

namespace {

const Registered<Bullet, SideBullet, MainGunDamage, WingGunDamage, SideGunDamage> registered;

constexpr float ParkingX = -35;
constexpr float SideShotX = 0.5f;

} // namespace

void PooledBullet::PlayBulletLaunchAnimation() {
    for (const int shot : {0, 1}) object->Child(shot)->Require<ClipPlayer>()->Play();
}

void PooledBullet::OnUpdate() {
    if (available && !initialized) return;
    const HeroController& controller = *HeroController::Instance();
    if (available) {
        // Available now means "in flight" when false. Clearing initialized as well keeps the
        // bullet waiting after it parks, instead of launching again at once.
        available = initialized = false;
        object->SetPosition(Muzzle(controller)->Position());
        PlayBulletLaunchAnimation();
    }
    if (HasLeft(controller)) {
        Park();
    } else {
        Fly();
    }
}

void PooledBullet::Park() {
    available = true;
    object->SetLocalPosition({ParkingX, 0, 0});
    // Both shots must be showing at the next launch, even if one was switched off in flight.
    for (const int shot : {0, 1}) object->Child(shot)->Child(0)->SetActive(true);
}

Handle<Object> Bullet::Muzzle(const HeroController& controller) const {
    return controller.firePosition;
}

bool Bullet::HasLeft(const HeroController& controller) const {
    return object->Position().y > controller.steering.boundUp;
}

void Bullet::Fly() {
    object->Translate({0, speed * Time::Delta(), 0});
}

void SideBullet::Describe(TypeInfo<SideBullet>& type) {
    type.Field("angle", &SideBullet::angle);
}

void SideBullet::OnStart() {
    leftBulletHolder = object->Child(0);
    rightBulletHolder = object->Child(1);
    leftBullet = leftBulletHolder->At("Bullet_L");
    rightBullet = rightBulletHolder->At("Bullet_R");
}

Handle<Object> SideBullet::Muzzle(const HeroController& controller) const {
    return controller.sideFirePosition;
}

bool SideBullet::HasLeft(const HeroController& controller) const {
    // Both halves must be out. One that leaves early flies on until the other has left too, since
    // they park together.
    return leftBulletHolder->Position().x < controller.steering.boundLeft &&
           rightBulletHolder->Position().x > controller.steering.boundRight;
}

void SideBullet::Fly() {
    // At an angle of 60 the left shot is turned by 30 degrees and the right by -30; at 90 both
    // point straight up.
    leftBullet->SetRotation(RotationZ(90 - angle));
    rightBullet->SetRotation(RotationZ(angle - 90));
    const Vec2 step = DirectionOf(angle) * (speed * Time::Delta());
    // The holders move and the bullets inside them turn, so the turn does not bend the step.
    leftBulletHolder->Translate({-step.x, step.y, 0});
    rightBulletHolder->Translate({step.x, step.y, 0});
}

void SideBullet::Park() {
    // Flight carries the holders away from their parent, and a launch places only the parent, so
    // they have to be brought back here.
    leftBulletHolder->SetLocalPosition({-SideShotX, 0, 0});
    rightBulletHolder->SetLocalPosition({SideShotX, 0, 0});
    PooledBullet::Park();
}

void MainGunDamage::Describe(TypeInfo<MainGunDamage>& type) {
    type.Field("damage", &MainGunDamage::damage);
}
