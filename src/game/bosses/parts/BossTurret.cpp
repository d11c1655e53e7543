/*
 * Runs a turret that turns towards the hero on each update and, once armed, fires in bursts.
 * OnStart sets the damage and, at a boss level, the health and firing figures; it must run before
 * FireAway, which hands fireRate to the timer. Fire counts shots up to burstLimit, then leaves it
 * to ResetBurstCount to open the next burst. On destruction the timer stops before the wreck is
 * shown and BlowUp counts the turret off its wave.
 */
#include "game/bosses/parts/BossTurret.h"

#include "engine/animation/ClipPlayer.h"
#include "game/bosses/BossRules.h"
#include "game/bosses/weapons/TurretBullet.h"
#include "game/gameplay/enemies/Aiming.h"
#include "game/gameplay/enemies/EnemyDamage.h"
#include "game/gameplay/hero/HeroController.h"

namespace {

struct Firing {
    float fireRate;
    int burstLimit;
    float burstDelay;
    float bulletSpeed;
};
constexpr std::array<Firing, 3> FiringByLevel{{{0.4f, 5, 3.5f, 5}, {0.2f, 5, 2.5f, 10}, {0.2f, 10, 2.5f, 10}}};

constexpr float TurnSpeed = 20000; // degrees a second

} // namespace

void BossTurret::Describe(TypeInfo<BossTurret>& type) {
    type.Inherit<BossPart>();
    type.Field("turretHit", &BossTurret::turretHit);
    type.Field("turretGun", &BossTurret::turretGun);
    type.Field("damagedTurret", &BossTurret::damagedTurret);
    type.Field("bulletPool", &BossTurret::bulletPool);
    type.Field("bulletIndex", &BossTurret::bulletIndex);
    type.Field("turretArrival", &BossTurret::turretArrival);
    type.Field("fireRate", &BossTurret::fireRate);
    type.Field("burstLimit", &BossTurret::burstLimit);
    type.Field("burstDelay", &BossTurret::burstDelay);
    type.Operation("Fire", &BossTurret::Fire);
    type.Operation("ResetBurstCount", &BossTurret::ResetBurstCount);
}

void BossTurret::OnStart() {
    damage = ShotDamage(baseDamage);
    // Without a boss level the turret keeps the health and firing values from its constructor or
    // content, and leaves the shared bullet speed alone.
    if (!IsBossLevel(Body().bossLevel)) return;
    health = StartingHealth();
    const Firing& firing = ForLevel(FiringByLevel, Body().bossLevel);
    fireRate = firing.fireRate;
    burstLimit = firing.burstLimit;
    burstDelay = firing.burstDelay;
    // Writes through the returned reference into a static, so the speed changes for every turret
    // that uses the same bullet class.
    BulletSpeed() = firing.bulletSpeed;
}

float& BossTurret::BulletSpeed() const {
    return SmallWingTurretBullet::speed;
}

void BossTurret::TargetAndFire() {
    const Quat aimed = FacingDown(turretGun->Position(), HeroController::Instance()->object->Position());
    // At 60 frames a second the limit is about 333 degrees a frame, more than a half turn, so the
    // gun in effect snaps to the hero.
    turretGun->SetRotation(RotateTowards(turretGun->Rotation(), aimed, TurnSpeed * Time::Delta()));
}

void BossTurret::FireAway() {
    SetHittable(true);
    if (turretArrival) turretArrival->Play();
    // A turret with an arrival clip waits a second longer, which gives the clip time before the
    // first shot.
    CallRepeating("Fire", turretArrival ? 2 : 1, fireRate);
}

void BossTurret::Fire() {
    if (burstCount < burstLimit) {
        FireBullet();
        ++burstCount;
    } else if (!alreadyInvokedReset) {
        // The timer keeps calling Fire during the pause, so the flag lets only the first refused
        // call schedule the reset. With a rate of 0.4, a limit of 5 and a delay of 3.5, counted
        // from the first shot, the last shot falls at 1.6 seconds, the refused call at 2.0, the
        // reset at 5.5 and the next shot at 5.6.
        alreadyInvokedReset = true;
        CallAfter("ResetBurstCount", burstDelay);
    }
}

void BossTurret::ResetBurstCount() {
    if (burstCount < burstLimit) return;
    burstCount = 0;
    alreadyInvokedReset = false;
}

void BossTurret::FireBullet() {
    const Handle<Object> shot = bulletPool->Child(bulletIndex)->Instantiate(turretGun->Position());
    // The object in the pool needs both an EnemyDamage and a TurretBullet, since each gets the
    // damage.
    shot->Require<EnemyDamage>()->damage = damage;
    const Handle<TurretBullet> bullet = shot->Require<TurretBullet>();
    bullet->damage = damage;
    bullet->available = false;
    bullet->FireBullet();
}

void BossTurret::OnDestroyed() {
    CancelCall("Fire");
    damagedTurret->SetActive(true);
    WreckSurroundings();
    BlowUp(wave);
}

void WingMountedTurret::Describe(TypeInfo<WingMountedTurret>& type) {
    type.Inherit<BossTurret>();
    type.Field("wingHit", &WingMountedTurret::wingHit);
    type.Field("normalWing", &WingMountedTurret::normalWing);
    type.Field("damagedWing", &WingMountedTurret::damagedWing);
    type.Field("leftWing", &WingMountedTurret::leftWing);
}

void WingMountedTurret::WreckSurroundings() {
    if (WingStep(leftWing, *normalWing, *damagedWing)) OnWingWrecked();
}
