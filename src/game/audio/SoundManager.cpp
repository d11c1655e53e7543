/*
 * Plays the game's music and effects, and keeps one player alive from scene to scene. OnStart
 * makes the first player the shared instance and loads both settings from the store. Effects must
 * pass EffectAllowed, which reads the static soundOn, while music goes straight to the source or
 * the base class. The boss explosion uses both ways: it obeys the effects switch, but restarts and
 * fades as the gameplay music does.
 */
#include "game/audio/SoundManager.h"

#include <cmath>

#include "engine/scene/Scenes.h"
#include "engine/scene/TypeInfo.h"
#include "engine/services/Screen.h"
#include "engine/services/Store.h"

using namespace engine;

namespace {

const Registered<SoundManager> registered;

// Volume lost per frame
constexpr float gameplayMusicFade = 0.005f;
// From full volume this takes about 286 frames, against about 200 for the gameplay music.
constexpr float bossExplosionFade = 0.0035f;

// Every row holds the same type of member pointer, which lets Describe register all the sources in
// one loop.
constexpr std::pair<std::string_view, SoundPlayer::Source SoundManager::*> sourceFields[] = {
    {"coinCollect", &SoundManager::coinCollect},
    {"buttonClick", &SoundManager::buttonClick},
    {"upgradePlane", &SoundManager::upgradePlane},
    {"doorClosing", &SoundManager::doorClosing},
    {"doorOpening", &SoundManager::doorOpening},
    {"cloudsPassing", &SoundManager::cloudsPassing},
    {"fireBullet", &SoundManager::fireBullet},
    {"launchBlades", &SoundManager::launchBlades},
    {"launchBomb", &SoundManager::launchBomb},
    {"collectStar", &SoundManager::collectStar},
    {"collectPowerUp", &SoundManager::collectPowerUp},
    {"noMoreWeapons", &SoundManager::noMoreWeapons},
    {"bossPlaneArrival", &SoundManager::bossPlaneArrival},
    {"dialogPopupArrival", &SoundManager::dialogPopupArrival},
    {"dialogTextTyping", &SoundManager::dialogTextTyping},
    {"shipExplode", &SoundManager::shipExplode},
    {"tankExplode", &SoundManager::tankExplode},
    {"dialogTextTypingBoss", &SoundManager::dialogTextTypingBoss},
    {"bossPlaneMovement", &SoundManager::bossPlaneMovement},
    {"enemyPlaneExplode", &SoundManager::enemyPlaneExplode},
    {"turretExplode", &SoundManager::turretExplode},
    {"launchLaser", &SoundManager::launchLaser},
    {"launchTesla", &SoundManager::launchTesla},
    {"notEnoughStars", &SoundManager::notEnoughStars},
    {"bossUniqueAttack", &SoundManager::bossUniqueAttack},
    {"logoGlow", &SoundManager::logoGlow},
    {"playerHit", &SoundManager::playerHit},
    {"enemyHit", &SoundManager::enemyHit},
    {"bossTankMovement", &SoundManager::bossTankMovement},
    {"meteorMovement", &SoundManager::meteorMovement},
    {"bossShipMovement", &SoundManager::bossShipMovement},
    {"enemyFire", &SoundManager::enemyFire},
    {"bossMainGunFire", &SoundManager::bossMainGunFire},
    {"missileLaunch", &SoundManager::missileLaunch},
    {"menuMusic", &SoundManager::menuMusic},
    {"gameplayMusic", &SoundManager::gameplayMusic},
    {"bossMusic", &SoundManager::bossMusic},
    {"stageClear", &SoundManager::stageClear},
    {"gameOver", &SoundManager::gameOver},
    {"activateWeapon", &SoundManager::activateWeapon},
    {"bossTime", &SoundManager::bossTime},
    {"enemyLaser", &SoundManager::enemyLaser},
    {"planeResurrect", &SoundManager::planeResurrect},
    {"bossTurretHit", &SoundManager::bossTurretHit},
    {"bossTurretExplosion", &SoundManager::bossTurretExplosion},
    {"quilloPlaneExplode", &SoundManager::quilloPlaneExplode},
    {"bossExplosion", &SoundManager::bossExplosion},
    {"goblinLaugh", &SoundManager::goblinLaugh},
    {"bombCountdown", &SoundManager::bombCountdown},
    {"bombLaunchMissiles", &SoundManager::bombLaunchMissiles},
    {"bombBroken", &SoundManager::bombBroken},
    {"goblinTesla", &SoundManager::goblinTesla},
    {"goblinMaceSwinging", &SoundManager::goblinMaceSwinging},
    {"goblinMaceHit", &SoundManager::goblinMaceHit},
    {"helicopterMoving", &SoundManager::helicopterMoving},
    {"BossUniqueBlades", &SoundManager::BossUniqueBlades},
};

float StoredMusicVolume() {
    const float stored = Store::GetFloat("MusicOn", 1);
    // A stored 1.5 becomes 1 and -0.2 becomes 0, each with a warning, while 0.5 passes unchanged.
    // NaN is caught before the clamp and becomes 1; it is reported too, since it compares unequal
    // to everything.
    const float volume = std::isnan(stored) ? 1 : Clamp01(stored);
    if (volume != stored) Log::Warning("The stored \"MusicOn\" is {}; reading it as {}", stored, volume);
    return volume;
}

} // namespace

void SoundManager::Describe(TypeInfo<SoundManager>& type) {
    for (const auto& [name, member] : sourceFields) type.Field(name, member);
    type.Field("musicSources", &SoundManager::musicSources);
    type.Static(musicVolume, soundOn, forceTurnOff);
}

Handle<SoundManager> SoundManager::Instance() {
    return Scenes::FindCached(instance);
}

void SoundManager::OnStart() {
    // Instance() may have cached this very player before OnStart runs, hence the second test. A
    // later player destroys its object and returns before it can touch the instance or the
    // settings.
    if (instance && instance.Get() != this) {
        object->Destroy();
        return;
    }
    instance = this;
    object->KeepAcrossScenes();
    musicVolume = StoredMusicVolume();
    Log::Info("MUSIC {}", musicVolume);
    soundOn = Store::GetInt("SoundOn", 1);
    // Loading the setting fills only the static, so the sources have to be given the volume here.
    ChangeMusicVolume(musicVolume);
    Screen::KeepAwake(true);
}

bool SoundManager::EffectAllowed(Source sound) {
    // The handle is tested first because the clip is read through it. Any soundOn other than 1
    // counts as off.
    return sound && sound->clip && soundOn == 1;
}

void SoundManager::PlayEffect(Source sound) {
    if (EffectAllowed(sound)) sound->Play();
}

void SoundManager::PlayEffectIfIdle(Source sound) {
    if (EffectAllowed(sound) && !sound->IsPlaying()) sound->Play();
}

void SoundManager::StopEffect(Source sound) {
    if (EffectAllowed(sound)) sound->Stop();
}

void SoundManager::ChangeMusicVolume(float newVolume) {
    // SetUsualVolume also updates a fade in progress, which would otherwise bring back the old
    // volume when it ends.
    for (const Source& source : musicSources) SetUsualVolume(source, newVolume);
}

void SoundManager::Stop_GameplayMusic() {
    FadeOut(gameplayMusic, gameplayMusicFade);
}

void SoundManager::Play_BossExplosion() {
    // A plain Play would leave an earlier fade running, which would go on lowering the new
    // explosion and then stop it.
    if (EffectAllowed(bossExplosion)) Restart(bossExplosion);
}

void SoundManager::Stop_BossExplosion() {
    // The check comes first because FadeOut reads the clip without testing the handle.
    if (EffectAllowed(bossExplosion)) FadeOut(bossExplosion, bossExplosionFade);
}
