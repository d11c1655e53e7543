/*
 * Checks the two sound players, the game's and the comic's: which instance survives, how the
 * stored volume is read, what the effects switch holds back, and how fades end. The switch and the
 * music volume are static, so they belong to no single player and a test can set them directly.
 * Tests make a player with Spawn() or Started() and then watch its audio sources while frames
 * pass. The fade tests count steps, with a fade of gameplay music lasting about 200 of them.
 */
#include <limits>

#include "engine/audio/AudioClip.h"
#include "engine/services/Store.h"
#include "game/audio/SoundManager.h"
#include "game/audio/SoundManager_ComicScene.h"
#include "support/GameTest.h"

namespace {

class SoundManagerTest : public GameTest {
protected:
    // The player exists but has not started yet, as no frame has passed.
    Handle<SoundManager> Spawn() { return game.Spawn(R"(return require("sound").player())")->Require<SoundManager>(); }

    // One frame lets the player start. The handle comes back empty if the player removed itself as
    // a duplicate.
    Handle<SoundManager> Started() {
        const Handle<SoundManager> sounds = Spawn();
        game.Step();
        return sounds;
    }
};

TEST_F(SoundManagerTest, TheFirstPlayerStaysEvenIfAskedForBeforeItsStartAndLaterOnesGo) {
    EXPECT_FALSE(SoundManager::Instance());
    const Handle<SoundManager> first = Spawn();
    EXPECT_EQ(SoundManager::Instance(), first);
    game.Step(2);
    ASSERT_TRUE(first);
    EXPECT_TRUE(game.Logged("MUSIC 1"));
    EXPECT_TRUE(game.host.keepScreenAwake);

    // A value that differs from the usual 1 shows whether the duplicate resets the switch or
    // writes it to the store before it goes.
    SoundManager::soundOn = 0;
    EXPECT_FALSE(Started());
    EXPECT_EQ(SoundManager::Instance(), first);
    EXPECT_EQ(SoundManager::soundOn, 0);
    EXPECT_FALSE(Store::Has("SoundOn"));
}

TEST_F(SoundManagerTest, TheStoredMusicVolumeIsReadAsTheNearestValidOne) {
    // Values are held between 0 and 1. NaN compares with nothing, so clamping alone would not
    // settle it; it is read as full volume.
    for (const auto& [stored, heard] :
         {std::pair{0.25f, 0.25f}, {7.0f, 1.0f}, {-1.0f, 0.0f}, {std::numeric_limits<float>::quiet_NaN(), 1.0f}}) {
        // A fresh launch makes the next player the first one, so that it reads the stored volume.
        game.Relaunch();
        Store::SetFloat("MusicOn", stored);
        const Handle<SoundManager> sounds = Started();
        EXPECT_EQ(SoundManager::musicVolume, heard);
        for (const auto& music : {sounds->menuMusic, sounds->gameplayMusic, sounds->bossMusic}) {
            EXPECT_EQ(music->Volume(), heard);
        }
        // The stored volume applies to the music sources; an effect keeps its full volume.
        EXPECT_EQ(sounds->fireBullet->Volume(), 1);
    }
}

TEST_F(SoundManagerTest, TheEffectsSwitchGatesPlayingAndStoppingEffectsButNotMusic) {
    const Handle<SoundManager> sounds = Started();
    sounds->Play_BossTankMovement();
    // Only 1 counts as on, so 2 holds effects back just as 0 does.
    SoundManager::soundOn = 2;

    sounds->Play_ButtonClick();
    sounds->Play_GoblinLaugh();
    sounds->Play_BossExplosion();
    // Stopping is held back as well: the tank sound began while the switch was on and goes on
    // until it is on again.
    sounds->Stop_BossTankMovement();
    sounds->Play_BossMusic();
    EXPECT_FALSE(sounds->buttonClick->IsPlaying());
    EXPECT_FALSE(sounds->goblinLaugh->IsPlaying());
    EXPECT_FALSE(sounds->bossExplosion->IsPlaying());
    EXPECT_TRUE(sounds->bossTankMovement->IsPlaying());
    EXPECT_TRUE(sounds->bossMusic->IsPlaying());

    sounds->Stop_BossMusic();
    EXPECT_FALSE(sounds->bossMusic->IsPlaying());
    SoundManager::soundOn = 1;
    sounds->Stop_BossTankMovement();
    EXPECT_FALSE(sounds->bossTankMovement->IsPlaying());
}

TEST_F(SoundManagerTest, APlainEffectStartsOverAndANoOverlapOneDoesNot) {
    const Handle<SoundManager> sounds = Started();
    // Sharing one clip gives both sources the same length, so that only the way they are played
    // differs.
    sounds->missileLaunch->clip = sounds->goblinLaugh->clip;
    for (int i = 0; i < 2; ++i) {
        sounds->Play_MissileLaunch();
        sounds->Play_GoblinLaugh();
        // The calls come at 0 and 0.7 of the clip and the check at 1.4. The restarted sound would
        // end at 1.7 and is still playing; the other ignored the second call and ended at 1.
        game.Run(0.7f * sounds->goblinLaugh->clip->seconds);
    }
    EXPECT_TRUE(sounds->missileLaunch->IsPlaying());
    EXPECT_FALSE(sounds->goblinLaugh->IsPlaying());
}

TEST_F(SoundManagerTest, OverlappingFadesEndOnTimeWithTheVolumeFromBeforeTheFirst) {
    const Handle<SoundManager> sounds = Started();
    const auto music = sounds->gameplayMusic;
    sounds->Play_GameplayMusic();
    sounds->Stop_GameplayMusic();
    game.Step(99);
    EXPECT_NEAR(music->Volume(), 0.5f, 0.006f);

    // The second stop comes halfway through the first fade. The music must still end near step
    // 200, counted from the first stop: it plays at 197 and is silent by 203.
    sounds->Stop_GameplayMusic();
    game.Step(98);
    EXPECT_TRUE(music->IsPlaying());
    game.Step(6);
    EXPECT_FALSE(music->IsPlaying());
    // Long enough for a full fade from the second stop to have run out too. The volume must return
    // to 1, not to the 0.5 it had when that stop came.
    game.Step(200);
    EXPECT_EQ(music->Volume(), 1);
}

TEST_F(SoundManagerTest, PlayingCancelsAFade) {
    const Handle<SoundManager> sounds = Started();
    sounds->Play_GameplayMusic();
    sounds->Play_BossExplosion();
    sounds->Stop_GameplayMusic();
    sounds->Stop_BossExplosion();
    game.Step(50);
    // The fade is really under way, so the next calls have something to cancel.
    EXPECT_LT(sounds->bossExplosion->Volume(), 0.9f);

    sounds->Play_GameplayMusic();
    sounds->Play_BossExplosion();
    // Well past the time at which the fades would have stopped the sources.
    game.Step(300);
    for (const auto& source : {sounds->gameplayMusic, sounds->bossExplosion}) {
        EXPECT_TRUE(source->IsPlaying());
        EXPECT_EQ(source->Volume(), 1);
    }
}

TEST_F(SoundManagerTest, AVolumeChosenDuringAFadeOutlastsItAndSilentMusicStopsAtOnce) {
    const Handle<SoundManager> sounds = Started();
    sounds->Play_GameplayMusic();
    sounds->Stop_GameplayMusic();
    // The running fade must neither overwrite this volume nor bring back the old one.
    sounds->ChangeMusicVolume(0);
    game.Step(5);
    EXPECT_EQ(sounds->gameplayMusic->Volume(), 0);

    sounds->Play_GameplayMusic();
    // At volume 0 there is nothing to fade, so the source stops without a frame passing.
    sounds->Stop_GameplayMusic();
    EXPECT_FALSE(sounds->gameplayMusic->IsPlaying());
}

TEST_F(SoundManagerTest, TheComicFollowsTheEffectsSwitchAndFadesItsMusic) {
    game.Spawn(R"(return require("sound").comicPlayer())");
    const Handle<SoundManager_ComicScene> comic = SoundManager_ComicScene::Instance();
    comic->Play_Swoosh1();
    // The swoosh began before the switch went off and keeps playing; the beep is held back, while
    // the music does not depend on the switch.
    SoundManager::soundOn = 0;
    comic->Play_BeepSound();
    comic->Play_ComicMusic();
    EXPECT_TRUE(comic->swoosh1->IsPlaying());
    EXPECT_FALSE(comic->beepSound->IsPlaying());

    comic->Stop_ComicMusic();
    // The stop is a slow fade: after a second the music still plays at about 0.79.
    game.Run(1);
    EXPECT_TRUE(comic->comicMusic->IsPlaying());
    EXPECT_NEAR(comic->comicMusic->Volume(), 0.79f, 0.01f);
}

} // namespace
