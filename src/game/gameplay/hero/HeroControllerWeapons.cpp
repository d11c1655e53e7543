// The controller's four super weapons.
#include "engine/render/Camera.h"
#include "game/audio/SoundManager.h"
#include "game/gameplay/Names.h"
#include "game/gameplay/Rewinding.h"
#include "game/gameplay/hero/HeroController.h"
#include "game/gameplay/hero/QuilloPlane.h"
#include "game/gameplay/hud/StagePopUps.h"
#include "game/gameplay/hud/TimeControl.h"

namespace {

constexpr float BladesSeconds = QuilloPlane::bladesDuration + 1.5f; // with their way out and back in
constexpr float BombSeconds = 1;

} // namespace

void HeroController::NormalTimeAfterWeaponUse() {
    // The state is set here directly, because ReturnToNormalTime would refuse while menuIsActive
    // is still set.
    normalTime = true;
    StartRoutine(TimeControl::Instance()->NormalTime());
    Time::SetScale(1);
    menuIsActive = false;
    StagePopUps::Instance()->ShowMenu();
}

void HeroController::StartLaser() {
    FireLaser(QuilloPlane::laserDuration);
    SoundManager::Instance()->Play_LaunchLaser();
}

void HeroController::StartTesla() {
    FireTesla(QuilloPlane::teslaDuration);
    SoundManager::Instance()->Play_LaunchTesla();
}

void HeroController::StartBlades() {
    SpreadBlades();
    SoundManager::Instance()->Play_LaunchBlades();
}

void HeroController::StartBomb() {
    DropBomb();
    SoundManager::Instance()->Play_LaunchBomb();
}

void HeroController::TapWeaponIcon() {
    // Weapons tapped in the stage run for times of their own and without the launch sound of the
    // Start methods.
    if (clickedItem == "WeaponLaser") FireLaser(2);
    if (clickedItem == "WeaponTesla") FireTesla(4);
    if (clickedItem == "WeaponBlades") SpreadBlades();
    if (clickedItem == "WeaponBomb") DropBomb();
}

void HeroController::FireLaser(float seconds) {
    SwitchOn(weaponLaser, seconds);
    isShooting = false;
    Cue(*weaponLaser->Child(0), LaserLaunch, 0, 1).Play(LaserLaunch);
}

void HeroController::FireTesla(float seconds) {
    SwitchOn(weaponTesla, seconds);
    isShooting = false;
}

void HeroController::SpreadBlades() {
    // The blades leave isShooting alone, so guns that are firing go on beside them.
    SwitchOn(weaponBlades, BladesSeconds);
    if (!weaponBlades->Send("Activate")) Log::Error("{} does not answer \"Activate\"", weaponBlades->Path());
}

void HeroController::DropBomb() {
    // The bomb is moved before it is switched on, so that it appears where the plane is.
    weaponBomb->SetPosition(object->Position());
    SwitchOn(weaponBomb, BombSeconds);
    isShooting = false;
    Camera::Main()->object->Require<ClipPlayer>()->Play();
}

void HeroController::EndActiveWeapon() {
    // The waiting routine goes first. It looks up activeWeapon only after its wait, and would
    // otherwise switch off the next weapon too early.
    StopRoutine("TurnOffWeapon");
    if (activeWeapon) std::exchange(activeWeapon, nullptr)->SetActive(false);
}

void HeroController::SwitchOn(Handle<Object> weapon, float seconds) {
    EndActiveWeapon();
    // Only the allowed state is changed, so a block for good outlasts the weapon; TurnOffWeapon
    // lifts the passing one.
    if (dontSlowTime == SlowingAllowed) dontSlowTime = SlowingBlocked;
    activeWeapon = weapon;
    weapon->SetActive(true);
    StartRoutine(TurnOffWeapon(seconds), "TurnOffWeapon");
}

Routine HeroController::TurnOffWeapon(float time) {
    co_await Seconds(time);
    const Handle<Object> weapon = activeWeapon;
    if (!weapon) co_return;
    // The laser first plays its launch backward. One fired for 2 seconds lets the guns return at
    // 2.6 and is switched off at 2.85.
    if (NameContains(*weapon, "Laser")) {
        PlayBackward(*weapon->Child(0), LaserLaunch);
        co_await Seconds(0.6f);
    }
    if (ShootsAfterWeapon()) isShooting = true;
    co_await Seconds(0.25f);
    weapon->SetActive(false);
    activeWeapon = nullptr;
    CanSlowTime();
}

bool HeroController::ShootsAfterWeapon() const {
    // The hero may have died while the weapon ran, and the guns then stay silent until his
    // revival.
    return !Hero::Instance()->IsDead();
}
