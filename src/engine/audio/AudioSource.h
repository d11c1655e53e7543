#pragma once

#include "engine/audio/Mixer.h"
#include "engine/scene/Component.h"

namespace engine {

/// Plays one clip, in real time whatever the time scale. It stops when it is disabled or its object goes.
class AudioSource final : public Component {
public:
    static void Describe(TypeInfo<AudioSource>& type);

    /// Starts from the beginning, even if it is playing. Does nothing without a clip or on an inactive object.
    void Play();
    void Stop();
    /// Worked out from the clip's length, so it is the same with and without a sound device.
    bool IsPlaying() const;

    float Volume() const { return volume; }
    /// Held to [0, 1]; heard at once.
    void SetVolume(float value);

    const AudioClip* clip = nullptr;
    bool loop = false;
    bool playOnActivation = false;

private:
    void OnEnable() override;
    void OnDisable() override;

    float volume = 1;
    double endsAt = 0; ///< in real time
    Mixer::Voice voice = Mixer::NoVoice;
};

} // namespace engine
