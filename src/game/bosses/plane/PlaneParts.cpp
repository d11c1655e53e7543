/*
 * Fits the shared turret, laser and main gun to the plane, by giving each its health from the boss
 * and the extra pieces that change with its wreck. The guns of the second wave pick large or small
 * health by the name of their wholeParent, and the last one on a wing also wrecks engine pieces
 * through OnWingWrecked.
 */
#include "game/bosses/plane/PlaneParts.h"

#include "game/gameplay/Names.h"

const Registered<SmallWingTurret, TailGun, WingTurret, WingLaserGun, MainGun> registered;

void SmallWingTurret::Describe(TypeInfo<SmallWingTurret>& type) {
    type.Inherit<PartOf>();
    type.Field("wingHit", &SmallWingTurret::wingHit);
    type.Field("normalWing", &SmallWingTurret::normalWing);
    type.Field("damagedWing", &SmallWingTurret::damagedWing);
}

void TailGun::Describe(TypeInfo<TailGun>& type) {
    type.Inherit<PartOf>();
    type.Field("tailGunHit", &TailGun::tailGunHit);
    type.Field("tailGunBodyHit", &TailGun::tailGunBodyHit);
}

void WingTurret::Describe(TypeInfo<WingTurret>& type) {
    type.Inherit<PartOf>();
    type.Field("EngineLaserGunLargeNormal", &WingTurret::EngineLaserGunLargeNormal);
    type.Field("EngineLaserGunLargeDamaged", &WingTurret::EngineLaserGunLargeDamaged);
    type.Field("EngineLaserGunSmallNormal", &WingTurret::EngineLaserGunSmallNormal);
    type.Field("EngineLaserGunSmallDamaged", &WingTurret::EngineLaserGunSmallDamaged);
}

int WingTurret::StartingHealth() const {
    // A name without "1" means small, so renaming the object in content changes the turret's
    // health.
    return NameContains(*wholeParent, "1") ? boss->wingTurretLargeHealth : boss->wingTurretSmallHealth;
}

void WingTurret::OnWingWrecked() {
    // Wreck leaves an engine alone if its normal look is already off.
    Wreck(*EngineLaserGunLargeNormal, *EngineLaserGunLargeDamaged);
    Wreck(*EngineLaserGunSmallNormal, *EngineLaserGunSmallDamaged);
}

void WingLaserGun::Describe(TypeInfo<WingLaserGun>& type) {
    type.Inherit<PartOf>();
    type.Field("LaserGunRootNormal", &WingLaserGun::LaserGunRootNormal);
    type.Field("otherLaserGunEngineNormal", &WingLaserGun::otherLaserGunEngineNormal);
    type.Field("otherLaserGunEngineDamaged", &WingLaserGun::otherLaserGunEngineDamaged);
}

int WingLaserGun::StartingHealth() const {
    // Here large is the default, the reverse of WingTurret.
    return NameContains(*wholeParent, "Small") ? boss->wingLaserGunSmallHealth : boss->wingLaserGunLargeHealth;
}

void WingLaserGun::ShowWreck() {
    WingMountedLaserGun::ShowWreck();
    // The base call has switched on the damaged engine, but it cannot be seen while its parent is
    // inactive.
    LaserGunEngineDamaged->Parent()->SetActive(true);
    LaserGunRootNormal->SetActive(false);
}

void MainGun::LoseHealth(int amount) {
    BossPart::LoseHealth(amount);
    // Checked after the base call has lowered health, and before TakeDamage updates the health
    // bar, so the bar ends empty even if the body had some health left.
    if (health == 0) boss->health = 0;
}
