/*
 * Holds the behaviour of the tank's guns that goes beyond their base classes, above all the
 * cannon. The cannon runs on two separate tracks: FireAway makes it and its barrel hittable, while
 * a timer set in OnStart opens its door and starts its fire. It turns after the hero on every
 * update, and its barrel pieces pass bullet hits on to it.
 */
#include "game/bosses/tank/TankParts.h"

#include "engine/physics/Collider.h"
#include "game/gameplay/hero/HeroController.h"

namespace {

const Registered<BottomTurretTank, CannonTank, CannonPipe, LaserGunTank, MiddleTurretTank, TopTurretTank, TankMainGun>
    registered;

constexpr float CannonArc = 60;       // degrees to either side of straight down
constexpr float CannonTurnSpeed = 24; // degrees a second

} // namespace

void BottomTurretTank::Describe(TypeInfo<BottomTurretTank>& type) {
    type.Inherit<PartOf>();
    type.Field("wheelHit1", &BottomTurretTank::wheelHit1);
    type.Field("wheelHit2", &BottomTurretTank::wheelHit2);
    type.Field("wheelHit3", &BottomTurretTank::wheelHit3);
    type.Field("wheelHit4", &BottomTurretTank::wheelHit4);
    type.Field("wheelHit5", &BottomTurretTank::wheelHit5);
    type.Field("wheelHit6", &BottomTurretTank::wheelHit6);
    type.Field("wheelObjectDamaged1", &BottomTurretTank::wheelObjectDamaged1);
    type.Field("wheelRendererDamaged2", &BottomTurretTank::wheelRendererDamaged2);
}

BossPart::Sprites BottomTurretTank::HitSprites() const {
    // turretHit comes from the base; the six wheel sprites are added so that the track shows hits
    // along with the turret.
    return {turretHit, wheelHit1, wheelHit2, wheelHit3, wheelHit4, wheelHit5, wheelHit6};
}

void BottomTurretTank::WreckSurroundings() {
    // Both handles are whole objects, despite the second one's name, and are only switched on
    // here.
    wheelObjectDamaged1->SetActive(true);
    wheelRendererDamaged2->SetActive(true);
}

void CannonTank::Describe(TypeInfo<CannonTank>& type) {
    type.Inherit<PartOf>();
    type.Field("baseHit", &CannonTank::baseHit);
    type.Field("pipe1Hit", &CannonTank::pipe1Hit);
    type.Field("pipe2Hit", &CannonTank::pipe2Hit);
    type.Field("pipe3Hit", &CannonTank::pipe3Hit);
    type.Field("doorAnimation", &CannonTank::doorAnimation);
    type.Operation("LaserArrival", &CannonTank::LaserArrival);
}

void CannonTank::OnStart() {
    HullMountedLaserGun::OnStart();
    CallAfter("LaserArrival", 11.5f);
}

void CannonTank::LaserArrival() {
    // The timer is not cancelled when the cannon is destroyed, so a cannon lost within the first
    // 11.5 seconds must be stopped here.
    if (IsDestroyed()) return;
    doorAnimation->Play();
    StartFiring();
}

void CannonTank::FireAway() {
    // Does not start the firing, which LaserArrival does on its own timer.
    SetHittable(true);
    TurnOnPipeColliders();
}

void CannonTank::TurnOnPipeColliders() {
    for (const Handle<Renderer>& hit : {pipe1Hit, pipe2Hit, pipe3Hit})
        hit->object->Parent()->Require<Collider>()->enabled = true;
}

void CannonTank::TargetAndFire() {
    const Vec2 toHero = HeroController::Instance()->object->Position() - object->Position();
    // Adding 90 makes straight down 0: a hero at -90 degrees gives 0, one at -45 gives 45, and one
    // level on the right gives 90, cut to 60.
    const Quat aimed = RotationZ(std::clamp(AngleOf(toHero) + 90, -CannonArc, CannonArc));
    // Turning is limited by time, not by frame: at 24 degrees a second the full sweep from -60 to
    // 60 takes five seconds.
    object->SetRotation(RotateTowards(object->Rotation(), aimed, CannonTurnSpeed * Time::Delta()));
}

void CannonPipe::Describe(TypeInfo<CannonPipe>& type) {
    type.Field("cannon", &CannonPipe::cannon);
}

void CannonPipe::OnContactEnter(Collider& other) {
    if (other.object->tag.ends_with("Bullet")) cannon->OnContactEnter(other);
}

void TopTurretTank::Describe(TypeInfo<TopTurretTank>& type) {
    type.Inherit<PartOf>();
    type.Field("bumperNormal", &TopTurretTank::bumperNormal);
    type.Field("bumperDamaged", &TopTurretTank::bumperDamaged);
}
