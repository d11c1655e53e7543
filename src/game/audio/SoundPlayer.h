#pragma once

#include <vector>

#include "engine/audio/AudioSource.h"
#include "engine/scene/Behaviour.h"

/// What the game's two sound players share: fading a source out, and playing one that may be fading.
class SoundPlayer : public engine::Behaviour {
public:
    using Source = engine::Handle<engine::AudioSource>;

    /// Lowers the volume by `time` each frame, then stops the source and gives it its volume back.
    /// A source that is fading already carries on as it was.
    void FadeOut(Source sound, float time);

protected:
    /// Plays from the beginning at the source's usual volume, calling off its fade.
    void Restart(Source sound);
    /// Sets the usual volume, to which a running fade will return.
    void SetUsualVolume(Source sound, float volume);

private:
    struct Fade {
        Source sound;
        float usualVolume;
        engine::RoutineHandle routine;
    };

    Fade* RunningFade(Source sound);
    engine::Routine LowerVolume(Source sound, float step);
    void EndFade(Source sound);

    std::vector<Fade> fades;
};
