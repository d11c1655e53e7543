/*
 * Lowers a source's volume a little each frame, and puts it back once the source has stopped.
 * FadeOut records the usual volume together with the routine, and EndFade uses that record both
 * when the fade has run out and when Restart cuts it short. RunningFade drops finished fades
 * before it searches, so a source has at most one running record.
 */
#include "game/audio/SoundPlayer.h"

#include <algorithm>

#include "engine/core/Math.h"

using namespace engine;

void SoundPlayer::FadeOut(Source sound, float time) {
    if (!sound->clip || RunningFade(sound)) return;
    if (sound->Volume() == 0) {
        sound->Stop();
        return;
    }
    // Read before the routine starts, so that no step of the fade can have lowered it yet.
    const float usualVolume = sound->Volume();
    fades.push_back({sound, usualVolume, StartRoutine(LowerVolume(sound, time))});
}

void SoundPlayer::Restart(Source sound) {
    EndFade(sound);
    sound->Play();
}

void SoundPlayer::SetUsualVolume(Source sound, float volume) {
    sound->SetVolume(volume);
    if (Fade* fade = RunningFade(sound)) fade->usualVolume = volume;
}

SoundPlayer::Fade* SoundPlayer::RunningFade(Source sound) {
    // This can move the elements, so a Fade pointer from an earlier call must not be kept.
    std::erase_if(fades, [](const Fade& fade) { return !fade.routine; });
    const auto found = std::ranges::find(fades, sound, &Fade::sound);
    return found == fades.end() ? nullptr : &*found;
}

Routine SoundPlayer::LowerVolume(Source sound, float step) {
    while (sound->Volume() > 0) {
        sound->SetVolume(MoveTowards(sound->Volume(), 0, step));
        co_await NextFrame();
    }
    EndFade(sound);
}

void SoundPlayer::EndFade(Source sound) {
    const Fade* fade = RunningFade(sound);
    if (!fade) return;
    // Stopped before the volume goes back up, or the rest of the sound would be heard at its usual
    // volume. The routine is stopped last, because LowerVolume calls this from within it.
    sound->Stop();
    sound->SetVolume(fade->usualVolume);
    fade->routine.Stop();
}
