/*
 * Gives the tutorial's timeline its handles on the boss plane, which TutorialEvents reaches by
 * sending operation names. The arrival is split between the two classes: Tut_BossPlane places the
 * plane and starts its clip, and Tut_BossReady freezes that clip until the timeline sets its speed
 * again.
 */
#include "game/tutorial/foes/Tut_BossPlane.h"

#include "engine/animation/ClipPlayer.h"
#include "engine/render/Camera.h"
#include "engine/ui/Image.h"
#include "game/audio/SoundManager.h"

const Registered<Tut_BossPlane, Tut_BossReady> registered;

void Tut_BossPlane::Describe(TypeInfo<Tut_BossPlane>& type) {
    type.Inherit<BossPlane>();
    type.Field("bossSecretWeapon", &Tut_BossPlane::bossSecretWeapon);
    type.Operation("FirstPositionBoss", &Tut_BossPlane::FirstPositionBoss);
    type.Operation("LaunchSecretWeapon", &Tut_BossPlane::LaunchSecretWeapon);
    // LaunchSecretWeapon schedules this by name, so a rename must be made in both places.
    type.Operation("LaunchSecretWeaponWithDelay", &Tut_BossPlane::LaunchSecretWeaponWithDelay);
}

void Tut_BossPlane::FirstPositionBoss() {
    // Starts 7 units above the camera's current height, wherever the camera has got to by then.
    object->SetPosition({0, Camera::Main()->object->Position().y + 7, -19.5f});
    Clips()->Play();
    cameraOffsetY = 8;
    bossCanMove = true;
}

void Tut_BossPlane::FireAway() {
    BossPlane::FireAway();
    // The main gun's regular fire is started separately, through the operation that Tut_MainGun
    // registers under this name.
    Scenes::At("PlaneMainGunHolder")->Send("MainGunFireStart");
}

void Tut_BossPlane::SetHealthBar() {
    // The casts keep the fraction: 150 of 200 fills 0.75 of the bar.
    healthBar->fillAmount = healthFillRate = static_cast<float>(health) / static_cast<float>(healthStart);
}

void Tut_BossReady::Describe(TypeInfo<Tut_BossReady>& type) {
    type.Inherit<BossReady>();
    type.Operation("TemporarilyStop", &Tut_BossReady::TemporarilyStop);
    type.Operation("LaunchingBomb", &Tut_BossReady::LaunchingBomb);
    type.Operation("BombExplode", &Tut_BossReady::BombExplode);
}

void Tut_BossReady::TemporarilyStop() {
    object->Require<ClipPlayer>()->State(ArrivalClip).speed = 0;
}

void Tut_BossReady::LaunchingBomb() {
    SoundManager::Instance()->Play_MeteorMovement();
}

void Tut_BossReady::BombExplode() {
    SoundManager::Instance()->Play_LaunchBomb();
    object->At("BombCloud")->SetActive(true);
    object->At("Weapon")->SetActive(false);
    Camera::Main()->object->Require<ClipPlayer>()->Play();
}
