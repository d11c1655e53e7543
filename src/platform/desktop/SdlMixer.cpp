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
#include "platform/desktop/SharedLibrary.h"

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

/// What the mixer uses of SDL_mixer.
struct SdlMixer::Library {
    SharedLibrary file{"libSDL2_mixer-2.0.so.0"};
    decltype(&Mix_OpenAudioDevice) openAudioDevice = file.Find<decltype(Mix_OpenAudioDevice)>("Mix_OpenAudioDevice");
    decltype(&Mix_AllocateChannels) allocateChannels =
        file.Find<decltype(Mix_AllocateChannels)>("Mix_AllocateChannels");
    decltype(&Mix_CloseAudio) closeAudio = file.Find<decltype(Mix_CloseAudio)>("Mix_CloseAudio");
    decltype(&Mix_GroupAvailable) groupAvailable = file.Find<decltype(Mix_GroupAvailable)>("Mix_GroupAvailable");
    decltype(&Mix_Volume) volume = file.Find<decltype(Mix_Volume)>("Mix_Volume");
    decltype(&Mix_PlayChannelTimed) playChannel = file.Find<decltype(Mix_PlayChannelTimed)>("Mix_PlayChannelTimed");
    decltype(&Mix_HaltChannel) haltChannel = file.Find<decltype(Mix_HaltChannel)>("Mix_HaltChannel");
};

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

SdlMixer::SdlMixer() : loading(std::async(std::launch::async, [] { return std::make_unique<Library>(); })) {}

SdlMixer::~SdlMixer() {
    if (device != Device::Open) return;
    SDL_RemoveTimer(releaser);
    mix->closeAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO | SDL_INIT_TIMER);
}

SdlMixer::Device SdlMixer::OpenDevice() {
    try {
        mix = loading.get();
    } catch (const std::runtime_error& failure) {
        engine::Log::Info("The game runs silent: {}", failure.what());
        return Device::Missing;
    }
    const MutedErrorStream muted;
    const bool started = SDL_InitSubSystem(SDL_INIT_AUDIO) == 0;
    // No change of format is allowed, so SDL converts the finished mix if the device needs that.
    if (started && mix->openAudioDevice(sampleRate, AUDIO_S16LSB, stereo, bufferFrames, nullptr, 0) == 0) {
        mix->allocateChannels(ChannelCount);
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
    const int channel = mix->groupAvailable(-1);
    if (!sound || channel < 0) return NoVoice;
    mix->volume(channel, MixVolume(volume));
    mix->playChannel(channel, sound->Chunk(), loop ? -1 : 0, -1);
    return voices[channel] = ++lastVoice;
}

void SdlMixer::SetVolume(Voice voice, float volume) {
    if (const auto channel = ChannelOf(voice)) mix->volume(*channel, MixVolume(volume));
}

void SdlMixer::Stop(Voice voice) {
    if (const auto channel = ChannelOf(voice)) mix->haltChannel(*channel);
}

} // namespace platform
