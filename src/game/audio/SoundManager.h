/*
 * Lets callers play the game's sounds by name, without knowing the sources or the rules for
 * playing them. Music methods call the source or the base class directly. Effect methods mostly go
 * through static helpers that check the effects switch, and the helpers differ in whether a second
 * call restarts a sound that is still playing. The settings are static, so they are shared with
 * components that pass in a source of their own.
 */
#pragma once

#include <vector>

#include "game/audio/SoundPlayer.h"

/// The game's one sound player. It has one source for each named sound, and outlives scene loads.
class SoundManager final : public SoundPlayer {
public:
    static void Describe(engine::TypeInfo<SoundManager>& type);
    /// Empty when no open scene has a player.
    static engine::Handle<SoundManager> Instance();

    // The effects switch, for any component's own source too. An empty handle is passed over.
    static void PlayEffect(Source sound);
    // Suits sounds that are requested again and again, since a call during playback changes
    // nothing.
    static void PlayEffectIfIdle(Source sound);
    static void StopEffect(Source sound);

    /// Changes what is heard only; `musicVolume` and the stored setting are the caller's to change.
    void ChangeMusicVolume(float newVolume);

    // Music, which ignores the effects switch
    void Play_MenuMusic() { Restart(menuMusic); }
    // Stop_GameplayMusic may still be fading when this is called. Restart ends that fade and
    // brings the volume back before it plays.
    void Play_GameplayMusic() { Restart(gameplayMusic); }
    // Leaves the gameplay music alone, so a caller that wants only one of them must stop the other
    // itself.
    void Play_BossMusic() { Restart(bossMusic); }
    // Stops at once, without a fade.
    void Stop_MenuMusic() const { menuMusic->Stop(); }
    // Takes 0.005 off the volume each frame, so from 1 the music is heard for about 200 frames
    // more.
    void Stop_GameplayMusic();
    void Stop_BossMusic() const { bossMusic->Stop(); }

    // Effects that start over
    void Play_CollectCoin() const { PlayEffect(coinCollect); }
    void Play_ButtonClick() const { PlayEffect(buttonClick); }
    void Play_UpgradePlane() const { PlayEffect(upgradePlane); }
    void Play_DoorClosing() const { PlayEffect(doorClosing); }
    void Play_DoorOpening() const { PlayEffect(doorOpening); }
    // Like the three boss movement sounds, this has a Stop_ method below that can end it early.
    void Play_CloudsPassing() const { PlayEffect(cloudsPassing); }
    void Play_FireBullet() const { PlayEffect(fireBullet); }
    void Play_LaunchBlades() const { PlayEffect(launchBlades); }
    void Play_LaunchBomb() const { PlayEffect(launchBomb); }
    void Play_CollectStar() const { PlayEffect(collectStar); }
    void Play_CollectPowerUp() const { PlayEffect(collectPowerUp); }
    void Play_NoMoreWeapons() const { PlayEffect(noMoreWeapons); }
    void Play_BossPlaneArrival() const { PlayEffect(bossPlaneArrival); }
    void Play_DialogPopupArrival() const { PlayEffect(dialogPopupArrival); }
    void Play_DialogTextTyping() const { PlayEffect(dialogTextTyping); }
    void Play_ShipExplode() const { PlayEffect(shipExplode); }
    void Play_TankExplode() const { PlayEffect(tankExplode); }
    void Play_DialogTextTypingBoss() const { PlayEffect(dialogTextTypingBoss); }
    void Play_BossPlaneMovement() const { PlayEffect(bossPlaneMovement); }
    void Play_EnemyPlaneExplode() const { PlayEffect(enemyPlaneExplode); }
    void Play_TurretExplode() const { PlayEffect(turretExplode); }
    void Play_LaunchLaser() const { PlayEffect(launchLaser); }
    void Play_LaunchTesla() const { PlayEffect(launchTesla); }
    void Play_NotEnoughStars() const { PlayEffect(notEnoughStars); }
    void Play_BossUniqueAttack() const { PlayEffect(bossUniqueAttack); }
    void Play_LogoGlow() const { PlayEffect(logoGlow); }
    void Play_PlayerHit() const { PlayEffect(playerHit); }
    void Play_EnemyHit() const { PlayEffect(enemyHit); }
    void Play_BossTankMovement() const { PlayEffect(bossTankMovement); }
    void Play_MeteorMovement() const { PlayEffect(meteorMovement); }
    void Play_BossShipMovement() const { PlayEffect(bossShipMovement); }
    void Play_EnemyFire() const { PlayEffect(enemyFire); }
    void Play_BossMainGunFire() const { PlayEffect(bossMainGunFire); }
    void Play_MissileLaunch() const { PlayEffect(missileLaunch); }
    // Stage clear and game over count as effects, so they stay silent when the switch is off, even
    // if music is playing.
    void Play_StageClear() const { PlayEffect(stageClear); }
    void Play_GameOver() const { PlayEffect(gameOver); }
    void Play_ActivateWeapon() const { PlayEffect(activateWeapon); }
    void Play_BossTime() const { PlayEffect(bossTime); }
    void Play_EnemyLaser() const { PlayEffect(enemyLaser); }
    void Play_PlaneResurrect() const { PlayEffect(planeResurrect); }
    void Play_BossTurretHit() const { PlayEffect(bossTurretHit); }
    void Play_BossTurretExplosion() const { PlayEffect(bossTurretExplosion); }
    void Play_QuilloPlaneExplode() const { PlayEffect(quilloPlaneExplode); }
    // Does not use PlayEffect, because the source may still be fading from Stop_BossExplosion, and
    // that fade has to be ended first.
    void Play_BossExplosion();

    // Effects that are left alone while they play
    void Play_GoblinLaugh() const { PlayEffectIfIdle(goblinLaugh); }
    // A second call during the countdown does not set it back to its start.
    void Play_BombCountdown() const { PlayEffectIfIdle(bombCountdown); }
    void Play_BombLaunchMissiles() const { PlayEffectIfIdle(bombLaunchMissiles); }
    void Play_BombBroken() const { PlayEffectIfIdle(bombBroken); }
    void Play_GoblinTesla() const { PlayEffectIfIdle(goblinTesla); }
    void Play_GoblinMaceSwinging() const { PlayEffectIfIdle(goblinMaceSwinging); }
    void Play_GoblinMaceHit() const { PlayEffectIfIdle(goblinMaceHit); }
    void Play_HelicopterMoving() const { PlayEffectIfIdle(helicopterMoving); }
    void Play_BossUniqueBlades() const { PlayEffectIfIdle(BossUniqueBlades); }

    // Effects that can be stopped
    void Stop_CloudsPassing() const { StopEffect(cloudsPassing); }
    void Stop_BossPlaneMovement() const { StopEffect(bossPlaneMovement); }
    void Stop_BossTankMovement() const { StopEffect(bossTankMovement); }
    void Stop_BossShipMovement() const { StopEffect(bossShipMovement); }
    void Stop_BombBroken() const { StopEffect(bombBroken); }
    void Stop_GoblinTesla() const { StopEffect(goblinTesla); }
    void Stop_GoblinMaceSwinging() const { StopEffect(goblinMaceSwinging); }
    void Stop_HelicopterMoving() const { StopEffect(helicopterMoving); }
    // Unlike the other stops in this group, it fades the sound over many frames and then puts the
    // volume back.
    void Stop_BossExplosion();

    // Read from the store in OnStart, which limits it to 0 to 1. Assigning to it does not reach
    // the sources; that takes ChangeMusicVolume as well.
    static inline float musicVolume = 1;
    static inline int soundOn = 1;           ///< effects play only while it is 1
    static inline bool forceTurnOff = false; ///< the logo silenced the effects, not the player

    // A source added here also needs a row in the sourceFields table, or Describe will not
    // register it. Effects may be left empty, but the music methods use their sources without
    // testing the handle.
    Source coinCollect, buttonClick, upgradePlane, doorClosing, doorOpening, cloudsPassing, fireBullet, launchBlades,
        launchBomb, collectStar, collectPowerUp, noMoreWeapons, bossPlaneArrival, dialogPopupArrival, dialogTextTyping,
        shipExplode, tankExplode, dialogTextTypingBoss, bossPlaneMovement, enemyPlaneExplode, turretExplode,
        launchLaser, launchTesla, notEnoughStars, bossUniqueAttack, logoGlow, playerHit, enemyHit, bossTankMovement,
        meteorMovement, bossShipMovement, enemyFire, bossMainGunFire, missileLaunch, menuMusic, gameplayMusic,
        bossMusic, stageClear, gameOver, activateWeapon, bossTime, enemyLaser, planeResurrect, bossTurretHit,
        bossTurretExplosion, quilloPlaneExplode, bossExplosion, goblinLaugh, bombCountdown, bombLaunchMissiles,
        bombBroken, goblinTesla, goblinMaceSwinging, goblinMaceHit, helicopterMoving, BossUniqueBlades;
    // ChangeMusicVolume sets the volume of each entry without testing the handle, so none should
    // be empty.
    std::vector<Source> musicSources; ///< those that follow the music volume

private:
    // Needs a source, a clip on it and the switch at 1. It is static so that the public helpers
    // work without a player.
    static bool EffectAllowed(Source sound);

    void OnStart() override;

    // The cache behind Instance(), which OnStart fills too and uses to tell a second player from
    // the first.
    static inline engine::Handle<SoundManager> instance;
};
