/*
 * Starts and stops a sound and knows when it is over. Play records the end time on the real clock,
 * which alone answers IsPlaying, and the voice that the mixer gives, where the host has one. Stop
 * clears both, and switching the component on or off goes through the same two methods.
 */
#include "engine/audio/AudioSource.h"

#include <limits>

#include "engine/audio/AudioClip.h"
#include "engine/scene/TypeInfo.h"
#include "engine/scene/World.h"
#include "engine/services/Time.h"

namespace engine {
namespace {

const Registered<AudioSource> registered;

Mixer* HostMixer() {
    return World::Current().platform.Find<Mixer>();
}

} // namespace

void AudioSource::Describe(TypeInfo<AudioSource>& type) {
    type.Field("clip", &AudioSource::clip);
    type.Field("loop", &AudioSource::loop);
    type.Field("playOnActivation", &AudioSource::playOnActivation);
    type.Property("volume", &AudioSource::Volume, &AudioSource::SetVolume);
}

void AudioSource::Play() {
    // Comes before the checks, so a call without a clip still ends the current sound.
    Stop();
    if (!clip || !IsRunning()) return;
    // A 2-second clip started at 10 ends at 12; a loop ends only through Stop.
    endsAt = loop ? std::numeric_limits<double>::infinity() : Time::Real() + clip->seconds;
    if (Mixer* mixer = HostMixer()) voice = mixer->Play(*clip, volume, loop);
}

void AudioSource::Stop() {
    endsAt = 0;
    // The voice is forgotten as it is stopped, so a second Stop sends the mixer nothing.
    if (voice != Mixer::NoVoice) HostMixer()->Stop(std::exchange(voice, Mixer::NoVoice));
}

bool AudioSource::IsPlaying() const {
    return Time::Real() < endsAt;
}

void AudioSource::SetVolume(float value) {
    volume = Clamp01(value);
    if (voice != Mixer::NoVoice) HostMixer()->SetVolume(voice, volume);
}

void AudioSource::OnEnable() {
    if (playOnActivation) Play();
}

void AudioSource::OnDisable() {
    Stop();
}

} // namespace engine
