/*
 * Runs a laser gun from arming to wreck. FireAway makes it hittable and starts a repeating call
 * that plays the firing clip; the beam itself belongs to laserEvent. On destruction the timer and
 * the clip stop before the beam retracts, and only then come the subclass's wreck and BlowUp,
 * which counts the gun off its wave.
 */
#include "game/bosses/parts/BossLaserGun.h"

#include "game/gameplay/enemies/EnemyDamage.h"

void BossLaserGun::Describe(TypeInfo<BossLaserGun>& type) {
    type.Inherit<BossPart>();
    type.Field("laserEvent", &BossLaserGun::laserEvent);
    type.Field("laserInitialTime", &BossLaserGun::laserInitialTime);
    type.Field("laserInterval", &BossLaserGun::laserInterval);
    type.Operation("FireLaser", &BossLaserGun::FireLaser);
    type.Operation("DisableLaser_JustInCase", &BossLaserGun::DisableLaser_JustInCase);
}

void BossLaserGun::OnStart() {
    health = StartingHealth();
    // The damage goes to the first child of the Laser object, so that child must come first and
    // carry an EnemyDamage.
    laserEvent->Laser->Child(0)->Require<EnemyDamage>()->damage = damage;
}

void BossLaserGun::FireAway() {
    SetHittable(true);
    // With the default fields the clip plays 2, 9 and 16 seconds after arming, and so on.
    StartFiring();
}

void BossLaserGun::FireLaser() {
    ShotClips().Play();
}

void BossLaserGun::OnDestroyed() {
    CancelCall("FireLaser");
    ShotClips().Stop();
    laserEvent->RetractForGood();
    SwitchLaserOffLater();
    ShowWreck();
    BlowUp(wave);
}

void HullMountedLaserGun::Describe(TypeInfo<HullMountedLaserGun>& type) {
    type.Inherit<BossLaserGun>();
    type.Field("damaged", &HullMountedLaserGun::damaged);
}

void HullMountedLaserGun::OnStart() {
    BossLaserGun::OnStart();
    shotAnimation = object->GetInParents<ClipPlayer>();
}

void WingMountedLaserGun::Describe(TypeInfo<WingMountedLaserGun>& type) {
    type.Inherit<BossLaserGun>();
    type.Field("EngineHit", &WingMountedLaserGun::EngineHit);
    type.Field("LaserGunRootHit", &WingMountedLaserGun::LaserGunRootHit);
    type.Field("LaserGunHit", &WingMountedLaserGun::LaserGunHit);
    type.Field("LaserGunBodyHit", &WingMountedLaserGun::LaserGunBodyHit);
    type.Field("wingHit", &WingMountedLaserGun::wingHit);
    type.Field("LaserGunFire", &WingMountedLaserGun::LaserGunFire);
    type.Field("LaserGunEngineDamaged", &WingMountedLaserGun::LaserGunEngineDamaged);
    type.Field("wingNormal", &WingMountedLaserGun::wingNormal);
    type.Field("wingDamaged", &WingMountedLaserGun::wingDamaged);
    type.Field("leftWing", &WingMountedLaserGun::leftWing);
}

void WingMountedLaserGun::ShowWreck() {
    // Each gun is counted off its wing, but OnWingWrecked runs only for the last one, and only if
    // the wing still had its normal look.
    if (WingStep(leftWing, *wingNormal, *wingDamaged)) OnWingWrecked();
    LaserGunEngineDamaged->SetActive(true);
}
