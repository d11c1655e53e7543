#include "platform/desktop/SdlMixer.h"

#include <algorithm>
#include <cmath>

#include <SDL.h>
#include <SDL_mixer.h>
#include <fcntl.h>
#include <unistd.h>

#include "engine/audio/AudioClip.h"
#include "engine/core/Log.h"
#include "platform/desktop/MappedFile.h"

namespace platform {
namespace {

constexpr int sampleRate = 44100;
constexpr int stereo = 2;
constexpr int bufferFrames = 1024; // 23 ms
constexpr std::size_t wavHeaderSize = 44;
constexpr std::size_t longSound = 1 << 20; // bytes
constexpr Uint32 releaseInterval = 1000;   // milliseconds

int MixVolume(float volume) {
    return static_cast<int>(std::lround(volume * MIX_MAX_VOLUME));
}

/// Keeps the terminal quiet while it lives: the system's sound libraries print a page when they find no device.
class MutedErrorStream {
public:
    MutedErrorStream() {
        const int nowhere = open("/dev/null", O_WRONLY | O_CLOEXEC);
        dup2(nowhere, STDERR_FILENO);
        close(nowhere);
    }
    MutedErrorStream(const MutedErrorStream&) = delete;
    MutedErrorStream& operator=(const MutedErrorStream&) = delete;
    ~MutedErrorStream() {
        dup2(original, STDERR_FILENO);
        close(original);
    }

private:
    int original = dup(STDERR_FILENO);
};

} // namespace

class SdlMixer::Sound {
public:
    explicit Sound(const std::string& path) : file(path) {
        if (file.Bytes().size() <= wavHeaderSize) engine::Fail("{} holds no sound", path);
        const std::span samples = file.Bytes().subspan(wavHeaderSize);
        chunk = {0, samples.data(), static_cast<Uint32>(samples.size()), MIX_MAX_VOLUME};
    }

    Mix_Chunk* Chunk() { return &chunk; }
    const MappedFile& File() const { return file; }

private:
    MappedFile file;
    Mix_Chunk chunk{};
};

SdlMixer::SdlMixer() = default;

SdlMixer::~SdlMixer() {
    if (device != Device::Open) return;
    SDL_RemoveTimer(releaser);
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO | SDL_INIT_TIMER);
}

SdlMixer::Device SdlMixer::OpenDevice() {
    const MutedErrorStream muted;
    const bool started = SDL_InitSubSystem(SDL_INIT_AUDIO) == 0;
    // No change of format is allowed, so SDL converts the finished mix if the device needs that.
    if (started && Mix_OpenAudioDevice(sampleRate, AUDIO_S16LSB, stereo, bufferFrames, nullptr, 0) == 0) {
        Mix_AllocateChannels(ChannelCount);
        SDL_InitSubSystem(SDL_INIT_TIMER);
        return Device::Open;
    }
    engine::Log::Info("No sound device, so the game runs silent ({})", SDL_GetError());
    if (started) SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return Device::Missing;
}

std::uint32_t SdlMixer::ReleasePlayed(std::uint32_t interval, void* mixer) {
    auto& self = *static_cast<SdlMixer*>(mixer);
    const std::scoped_lock lock(self.soundsInUse);
    for (const auto& [file, sound] : self.sounds) {
        if (sound && sound->File().Bytes().size() >= longSound) sound->File().Release();
    }
    return interval;
}

SdlMixer::Sound* SdlMixer::Load(const std::string& file) {
    const std::scoped_lock lock(soundsInUse);
    const auto [entry, isNew] = sounds.try_emplace(file);
    try {
        if (isNew) entry->second = std::make_unique<Sound>(file);
    } catch (const std::runtime_error& failure) {
        engine::Log::Error("{}", failure.what());
    }
    return entry->second.get();
}

std::optional<int> SdlMixer::ChannelOf(Voice voice) const {
    const auto found = std::ranges::find(voices, voice);
    if (voice == NoVoice || found == voices.end()) return std::nullopt;
    return static_cast<int>(found - voices.begin());
}

SdlMixer::Voice SdlMixer::Play(const engine::AudioClip& clip, float volume, bool loop) {
    if (device == Device::Untried) {
        device = OpenDevice();
        if (device == Device::Open) releaser = SDL_AddTimer(releaseInterval, ReleasePlayed, this);
    }
    if (device == Device::Missing) return NoVoice;
    Sound* sound = Load(clip.file);
    const int channel = Mix_GroupAvailable(-1);
    if (!sound || channel < 0) return NoVoice;
    Mix_Volume(channel, MixVolume(volume));
    Mix_PlayChannel(channel, sound->Chunk(), loop ? -1 : 0);
    return voices[channel] = ++lastVoice;
}

void SdlMixer::SetVolume(Voice voice, float volume) {
    if (const auto channel = ChannelOf(voice)) Mix_Volume(*channel, MixVolume(volume));
}

void SdlMixer::Stop(Voice voice) {
    if (const auto channel = ChannelOf(voice)) Mix_HaltChannel(*channel);
}

} // namespace platform
