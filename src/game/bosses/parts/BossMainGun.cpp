/*
 * Drives the boss's last gun through two phases that share the MainGunFire timer. Until
 * thirdWaveEnabled is set, each call plays the arrival clip and MainGunInverse and ResetAnimation
 * take the gun back; afterwards each call fires a volley. FireAway makes the switch, brings the
 * gun out for good and starts a second timer for the unique weapon. On destruction both timers
 * stop, and DestroyBoss follows after a short delay.
 */
#include "game/bosses/parts/BossMainGun.h"

#include "engine/animation/ClipPlayer.h"
#include "game/bosses/BossRules.h"
#include "game/gameplay/Names.h"
#include "game/gameplay/Rewinding.h"
#include "game/gameplay/hero/Hero.h"

namespace {

constexpr float ShowTime = 2;
constexpr std::array<float, 3> WavesPeriod{2, 1.5f, 1}; // seconds, by boss level
constexpr float HeavyWeaponPeriod = 7;

} // namespace

void BossMainGun::Describe(TypeInfo<BossMainGun>& type) {
    type.Inherit<BossPart>();
    type.Field("mainGunHit", &BossMainGun::mainGunHit);
    type.Field("bodyNormal", &BossMainGun::bodyNormal);
    type.Field("bodyDamaged", &BossMainGun::bodyDamaged);
    type.Field("initialFire", &BossMainGun::initialFire);
    type.Field("fireInterval", &BossMainGun::fireInterval);
    type.Field("uniqueDamage", &BossMainGun::uniqueDamage);
    type.Operation("MainGunFire", &BossMainGun::MainGunFire);
    type.Operation("MainGunInverse", &BossMainGun::MainGunInverse);
    type.Operation("ResetAnimation", &BossMainGun::ResetAnimation);
    type.Operation("FireUniqueWeapon", &BossMainGun::FireUniqueWeapon);
    type.Operation("CanFireAgainRegularAttack", &BossMainGun::CanFireAgainRegularAttack);
    type.Operation("DestroyBoss", &BossMainGun::DestroyBoss);
}

void BossMainGun::OnStart() {
    regularDamage = ShotDamage(model.baseDamage);
    TakeHealthAndDamages();
    // With the default fields the gun appears at 17 seconds, turns back at 19 and is reset at 21,
    // before the next showing at 24. A fireInterval under 4 would start a showing before the last
    // one was reset.
    CallRepeating("MainGunFire", initialFire, fireInterval);
}

void BossMainGun::TakeHealthAndDamages() {
    health = StartingHealth();
    fireEvent = object->Require<MainGunFireEvent>();
    fireEvent->regularDamage = regularDamage;
    fireEvent->uniqueDamage = uniqueDamage;
}

void BossMainGun::MainGunFire() {
    fireEvent->thirdWaveEnabled ? fireEvent->Fire() : ShowForAMoment();
}

void BossMainGun::ShowForAMoment() {
    fired = true;
    object->Require<ClipPlayer>()->Play();
    if (!alwaysVisible) CallAfter("MainGunInverse", ShowTime);
}

void BossMainGun::MainGunInverse() {
    // The flag stays set for the whole backward run, until ResetAnimation clears it ShowTime
    // later.
    fireEvent->dontFire = true;
    PlayBackward(*object, model.arrivalClip);
    CallAfter("ResetAnimation", ShowTime);
    fired = false;
}

void BossMainGun::ResetAnimation() {
    fireEvent->dontFire = false;
    Cue(*object, model.arrivalClip, 0, 1);
}

void BossMainGun::FireAway() {
    fireEvent->thirdWaveEnabled = true;
    // Must come before the new timer is set: ComeOut cancels MainGunFire by name and would cancel
    // the volleys as well.
    ComeOut(2);
    CallRepeating("MainGunFire", 2, ForLevel(model.volleyPeriod, Body().bossLevel));
    StartUniqueWeapon();
}

void BossMainGun::ComeOut(float speed) {
    SetHittable(true);
    // A gun that is showing itself is already on its way out or there, so its clip is not
    // restarted. Cancelling MainGunInverse below is what then keeps it out.
    if (!fired) {
        fireEvent->dontFire = true;
        Cue(*object, model.arrivalClip, 0, speed).Play(model.arrivalClip);
    }
    CancelCall("MainGunFire");
    CancelCall("MainGunInverse");
    alwaysVisible = true;
}

void BossMainGun::StartUniqueWeapon() {
    const int level = Body().bossLevel;
    if (!IsBossLevel(level)) return CallRepeating("FireUniqueWeapon", 2, ForLevel(model.volleyPeriod, level));
    // Level 1 weapons, and those with "Waves" in their name, take the shorter periods of
    // WavesPeriod. The others fire 0.5, 7.5 and 14.5 seconds after arming, and so on.
    const bool light = level == 1 || NameContains(*fireEvent->uniqueWeapon, "Waves");
    CallRepeating("FireUniqueWeapon", 0.5f, light ? ForLevel(WavesPeriod, level) : HeavyWeaponPeriod);
}

void BossMainGun::FireUniqueWeapon() {
    fireEvent->bossLevel = Body().bossLevel;
    fireEvent->UniqueFire();
}

bool BossMainGun::CanBeDestroyed() const {
    // While the hero is dead the gun can sit at zero health and still be hit. The first hit once
    // he is alive destroys it, though it has no health left to take.
    return !Hero::Instance()->IsDead();
}

void BossMainGun::OnDestroyed() {
    FallSilent();
    fireEvent->DisableUniqueWeapon();
}

void BossMainGun::FallSilent() {
    DropStars(25, 36);
    CancelCall("FireUniqueWeapon");
    CancelCall("MainGunFire");
    Wreck(*bodyNormal, *bodyDamaged);
    fireEvent->TurnOffLasers();
    // Set before the 0.15 second wait, so that the hero cannot die between the gun's end and the
    // boss's.
    Hero::Instance()->invincible = true;
    CallAfter("DestroyBoss", 0.15f);
}

void SurfaceMainGun::OnStart() {
    // Must precede the base OnStart, which copies uniqueDamage into fireEvent. It also replaces a
    // value set in content.
    uniqueDamage = ShotDamage(190);
    BossMainGun::OnStart();
}

void SurfaceMainGun::OnDestroyed() {
    BossMainGun::OnDestroyed();
    explosion->SetActive(true);
}
