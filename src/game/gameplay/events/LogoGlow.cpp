/*
 * Gives clips a set of named operations: sounds, the release of projectiles, the removal of
 * enemies, and the change from the comic to the menu. Describe ties each event name to a method or
 * a sound call. The enemy methods start at the object that carries this component and walk to
 * parents and children by fixed steps, so they depend on the layout. Glow and OpenDoor work as a
 * pair through SoundManager's static soundOn and forceTurnOff: one mutes, the other restores.
 */
#include "game/gameplay/events/LogoGlow.h"

#include "engine/animation/Animator.h"
#include "engine/animation/ClipPlayer.h"
#include "engine/physics/Collider.h"
#include "engine/render/Camera.h"
#include "engine/scene/World.h"
#include "game/audio/SoundManager.h"
#include "game/audio/SoundManager_ComicScene.h"
#include "game/gameplay/enemies/special/Homming.h"
#include "game/gameplay/hero/QuilloPlane.h"
#include "game/gameplay/stage/LevelGenerator.h"

namespace {

// Places among the children of an enemy's body.
constexpr int nextProjectile = 3;
// Counted from 0, so a body needs at least five children to have it.
constexpr int jetpackLightning = 4;

// Wraps a SoundManager method as a plain function, one per sound, so that an event needs no method
// of its own in LogoGlow. The manager is fetched at each call, not when the event is registered.
template <auto Play>
void GameSound() {
    std::invoke(Play, *SoundManager::Instance());
}

template <auto Play>
void ComicSound() {
    std::invoke(Play, *SoundManager_ComicScene::Instance());
}

} // namespace

const Registered<LogoGlow> registered;

// The strings are what clips call, so renaming one here cuts off the clips that use it.
void LogoGlow::Describe(TypeInfo<LogoGlow>& type) {
    type.Operation("Glow", &LogoGlow::Glow);
    type.Operation("OpenDoor", &LogoGlow::OpenDoor);
    type.Operation("Clouds", &LogoGlow::Clouds);
    type.Operation("EndComic", &LogoGlow::EndComic);
    type.Operation("DestroyEnemy", &LogoGlow::DestroyEnemy);
    type.Operation("DestroyEnemyKamikaze", &LogoGlow::DestroyEnemyKamikaze);
    type.Operation("DeactivateKamikaza", &LogoGlow::DeactivateKamikaza);
    type.Operation("MineExplode", &LogoGlow::MineExplode);
    type.Operation("JetPackDeath", &LogoGlow::JetPackDeath);
    type.Operation("HommingParent", &LogoGlow::HommingParent);
    type.Operation("HommingParentHelicopter", &LogoGlow::HommingParentHelicopter);
    type.Operation("LongBulletParent", &LogoGlow::LongBulletParent);
    DescribeSharedSounds(type);
    DescribeOwnSounds(type);
}

void LogoGlow::DescribeSharedSounds(TypeInfo<LogoGlow>& type) {
    type.Operation("Meteor", &GameSound<&SoundManager::Play_MeteorMovement>);
    type.Operation("MissileLaunch", &GameSound<&SoundManager::Play_MissileLaunch>);
    type.Operation("GoblinLaugh", &GameSound<&SoundManager::Play_GoblinLaugh>);
    type.Operation("BombCountdown", &GameSound<&SoundManager::Play_BombCountdown>);
    type.Operation("BombLaunchMissiles", &GameSound<&SoundManager::Play_BombLaunchMissiles>);
    type.Operation("BombMissileLaunch", &GameSound<&SoundManager::Play_BombLaunchMissiles>);
    type.Operation("EnemyExplode", &GameSound<&SoundManager::Play_EnemyPlaneExplode>);

    using Comic = SoundManager_ComicScene;
    type.Operation("StartComicMusic", &ComicSound<&Comic::Play_ComicMusic>);
    type.Operation("PlayBeepSound", &ComicSound<&Comic::Play_BeepSound>);
    type.Operation("PlaySwoosh1", &ComicSound<&Comic::Play_Swoosh1>);
    type.Operation("PlaySwoosh2", &ComicSound<&Comic::Play_Swoosh2>);
    type.Operation("PlaySwoosh3", &ComicSound<&Comic::Play_Swoosh3>);
    type.Operation("PlaySwoosh4", &ComicSound<&Comic::Play_Swoosh4>);
    type.Operation("PlayClickToAnswer", &ComicSound<&Comic::Play_ClickToAnswer>);
}

// These sounds play from an AudioSource near the receiver, and the chosen method says where: on
// the object, its parent or its first child. Events of one sound can differ in this.
// GoblinMaceSwinging starts on the parent, and its _LeftScene stop goes to the first child.
void LogoGlow::DescribeOwnSounds(TypeInfo<LogoGlow>& type) {
    type.Operation("BombBroken", &LogoGlow::PlayOwnSound);
    type.Operation("GoblinTesla", &LogoGlow::PlayOwnSound);
    type.Operation("GoblinMaceHit", &LogoGlow::PlayOwnSound);
    type.Operation("GoblinMaceSwinging", &LogoGlow::PlayParentSound);
    type.Operation("GoblinJetpackTesla", &LogoGlow::GoblinJetpackTesla);
    type.Operation("StopBombBroken", &LogoGlow::StopOwnSound);
    type.Operation("StopGoblinTesla_LeftScene", &LogoGlow::StopOwnSound);
    type.Operation("StopGoblinTesla", &LogoGlow::StopParentSound);
    type.Operation("StopGoblinMaceSwinging", &LogoGlow::StopParentSound);
    type.Operation("StopGoblinMaceSwinging_LeftScene", &LogoGlow::StopChildSound);
}

void LogoGlow::OnStart() {
    // The component also sits on objects without an Animator, and for those there is nothing to
    // play.
    if (const Handle<Animator> doors = object->Get<Animator>()) doors->Play("LoadingDepart");
}

void LogoGlow::Glow() {
    // Comes before the mute below, so this sound is requested while soundOn still has its old
    // value.
    SoundManager::Instance()->Play_LogoGlow();
    // If sound is off already, the call ends before it sets forceTurnOff, and so does not ask
    // OpenDoor to turn on what was off before.
    if (SoundManager::soundOn != 1) return;
    SoundManager::forceTurnOff = true;
    SoundManager::soundOn = 0;
}

void LogoGlow::OpenDoor() {
    World::Current().FinishLaunch(); // the player has a screen now, so a later mistake need not end the game
    // Has to precede the door sound, which is then requested with soundOn back at 1.
    if (SoundManager::forceTurnOff) SoundManager::soundOn = 1;
    SoundManager::Instance()->Play_DoorOpening();
}

void LogoGlow::Clouds() {
    // The clouds are heard outside "Bootstrap" when a checkpoint is set, and in any scene while
    // "TutorialCompleted" is not stored. In "Bootstrap" with that key stored they stay silent.
    const bool waitingAtStart = Scenes::ActiveName() != "Bootstrap" && LevelGenerator::checkpoint;
    if (waitingAtStart || !Store::Has("TutorialCompleted")) SoundManager::Instance()->Play_CloudsPassing();
}

Routine LogoGlow::EndComic() {
    SoundManager_ComicScene::Instance()->Stop_ComicMusic();
    const Handle<Object> camera = Camera::Main()->object;
    // Both tap areas are switched off before the wait, so that taps during the fade no longer
    // reach them.
    camera->Require<TapCollider>()->enabled = false;
    camera->At("SkipText")->Require<TapCollider>()->enabled = false;
    camera->At("BlackBackground")->Require<ClipPlayer>()->Play();
    // Leaves the background's clip a second to run; loading at once would cut the fade off.
    co_await Seconds(1);
    Scenes::Load("Bootstrap");
}

void LogoGlow::DeactivateKamikaza() {
    // The parent stays where it is and merely stops homing; removing it is left to
    // DestroyEnemyKamikaze.
    object->Parent()->Require<Homming>()->enabled = false;
}

void LogoGlow::MineExplode() {
    object->Require<ClipPlayer>()->Play("Death");
}

void LogoGlow::JetPackDeath() {
    SoundManager::StopEffect(object->At("../../..")->Get<AudioSource>());
    // The flag belongs to the hero's plane, so if left set it would outlast this enemy.
    QuilloPlane::Instance()->continuousDamage = false;
    const Handle<Object> body = object->Child(0);
    // Not every body has the lightning, so the count is checked before the child is asked for.
    if (body->ChildCount() > jetpackLightning) body->Child(jetpackLightning)->SetActive(false);
}

void LogoGlow::HommingParent() {
    const Handle<Object> body = object->Child(0)->Child(0)->Child(0);
    // The body is inactive once the enemy has been shot down, and then its rockets stay put.
    if (!body->IsActive()) return;
    const Handle<Object> rocket = body->Child(nextProjectile);
    rocket->SetActive(true);
    // Without a parent the rocket no longer moves or vanishes with the enemy. Its leaving also
    // shifts the later children down a place, so the same index finds the next rocket.
    rocket->SetParent({});
}

void LogoGlow::HommingParentHelicopter() {
    if (!object->Parent()->IsActive()) return;
    const Handle<Object> rocket = object->Child(0)->At("HommingMissile");
    rocket->SetActive(true);
    rocket->SetParent({});
    // Done after the release, when local rotation equals world rotation. Earlier, the helicopter's
    // own tilt would still have been added.
    rocket->SetLocalRotation(RotationZ(0));
    rocket->Child(0)->SetLocalRotation(RotationZ(0));
}

void LogoGlow::LongBulletParent() {
    const Handle<Object> body = object->Child(0);
    // Unlike the rockets, the bullet is not switched on here, only released.
    if (body->IsActive()) body->Child(nextProjectile)->SetParent({});
}

void LogoGlow::PlayOwnSound() {
    SoundManager::PlayEffectIfIdle(object->Get<AudioSource>());
}

void LogoGlow::StopOwnSound() {
    SoundManager::StopEffect(object->Get<AudioSource>());
}

void LogoGlow::PlayParentSound() {
    SoundManager::PlayEffectIfIdle(object->Parent()->Get<AudioSource>());
}

void LogoGlow::StopParentSound() {
    SoundManager::StopEffect(object->Parent()->Get<AudioSource>());
}

void LogoGlow::StopChildSound() {
    SoundManager::StopEffect(object->Child(0)->Get<AudioSource>());
}

void LogoGlow::GoblinJetpackTesla() {
    // Searched for by path, and the result may be empty, so the body's presence is tested before
    // its state.
    const Handle<Object> body = object->Find("EnemyJetpack/AnimationHolder/JetPackHip");
    if (body && body->IsActive()) SoundManager::PlayEffect(object->Parent()->Get<AudioSource>());
}
