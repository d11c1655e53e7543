/*
 * Plays the story comic from its own sources, sending effects through SoundManager's static
 * PlayEffect, so that they obey the game's effects switch, and music through the base class, which
 * ignores it.
 */
#include "game/audio/SoundManager_ComicScene.h"

#include "engine/scene/Scenes.h"
#include "engine/scene/TypeInfo.h"

using namespace engine;

namespace {

const Registered<SoundManager_ComicScene> registered;

constexpr float comicMusicFade = 0.0035f; // volume lost per frame

} // namespace

void SoundManager_ComicScene::Describe(TypeInfo<SoundManager_ComicScene>& type) {
    type.Field("beepSound", &SoundManager_ComicScene::beepSound);
    type.Field("swoosh1", &SoundManager_ComicScene::swoosh1);
    type.Field("swoosh2", &SoundManager_ComicScene::swoosh2);
    type.Field("swoosh3", &SoundManager_ComicScene::swoosh3);
    type.Field("swoosh4", &SoundManager_ComicScene::swoosh4);
    type.Field("clickToAnswer", &SoundManager_ComicScene::clickToAnswer);
    type.Field("comicMusic", &SoundManager_ComicScene::comicMusic);
}

Handle<SoundManager_ComicScene> SoundManager_ComicScene::Instance() {
    return Scenes::FindCached(instance);
}

// Returns at once, while the fade goes on for about 286 frames from full volume. Play_ComicMusic
// can call it off.
void SoundManager_ComicScene::Stop_ComicMusic() {
    FadeOut(comicMusic, comicMusicFade);
}
