#pragma once

#include "game/audio/SoundManager.h"

/// Plays the sounds of the story comic, and goes with its scene. The music volume setting doesn't reach it.
class SoundManager_ComicScene final : public SoundPlayer {
public:
    static void Describe(engine::TypeInfo<SoundManager_ComicScene>& type);
    /// Empty outside the comic.
    static engine::Handle<SoundManager_ComicScene> Instance();

    void Play_BeepSound() const { SoundManager::PlayEffect(beepSound); }
    void Play_Swoosh1() const { SoundManager::PlayEffect(swoosh1); }
    void Play_Swoosh2() const { SoundManager::PlayEffect(swoosh2); }
    void Play_Swoosh3() const { SoundManager::PlayEffect(swoosh3); }
    void Play_Swoosh4() const { SoundManager::PlayEffect(swoosh4); }
    void Play_ClickToAnswer() const { SoundManager::PlayEffect(clickToAnswer); }
    void Play_ComicMusic() { Restart(comicMusic); }
    void Stop_ComicMusic();

    Source beepSound, swoosh1, swoosh2, swoosh3, swoosh4, clickToAnswer, comicMusic;

private:
    static inline engine::Handle<SoundManager_ComicScene> instance;
};
