/*
 * Plays clips through a bus that the device's thread drains. The first `Play` collects the library
 * that a background task has loaded, opens the device and starts a timer that gives back the
 * memory of long sounds. `mixing` guards the bus and `soundsInUse` the map; `Load` lets go of its
 * lock before `Play` takes the other, so the two are never held together. Loaded sounds stay in
 * the map for the mixer's life, which keeps the samples given to the bus valid.
 */
#include "platform/desktop/SdlMixer.h"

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

constexpr int bufferFrames = 1024; // 23 ms
// Samples are taken to start at this fixed offset; the header itself is not parsed.
constexpr std::size_t wavHeaderSize = 44;
constexpr std::size_t longSound = 1 << 20; // bytes
constexpr Uint32 releaseInterval = 1000;   // milliseconds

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
    // Initialised before the constructor's body runs, so it holds the real stream before that is
    // replaced.
    int original = dup(STDERR_FILENO);
};

} // namespace

/// What the mixer uses of SDL_mixer.
struct SdlMixer::Library {
    // Must come first: members are initialised in this order, and the lookups below need the
    // loaded library.
    SharedLibrary file{"libSDL2_mixer-2.0.so.0"};
    decltype(&Mix_OpenAudioDevice) openAudioDevice = file.Find<decltype(Mix_OpenAudioDevice)>("Mix_OpenAudioDevice");
    decltype(&Mix_CloseAudio) closeAudio = file.Find<decltype(Mix_CloseAudio)>("Mix_CloseAudio");
    decltype(&Mix_HookMusic) hookMusic = file.Find<decltype(Mix_HookMusic)>("Mix_HookMusic");
};

class SdlMixer::Sound {
public:
    explicit Sound(const std::string& path) : file(path) {
        // Also keeps the `subspan` in `Samples` within the file.
        if (file.Bytes().size() <= wavHeaderSize) engine::Fail("{} holds no sound", path);
    }

    std::span<const std::int16_t> Samples() const {
        const std::span bytes = file.Bytes().subspan(wavHeaderSize);
        // A mapping starts on a page boundary and 44 is even, so the samples are aligned. An odd
        // last byte is dropped.
        return {reinterpret_cast<const std::int16_t*>(bytes.data()), bytes.size() / sizeof(std::int16_t)};
    }
    const MappedFile& File() const { return file; }

private:
    MappedFile file;
};

SdlMixer::SdlMixer() : loading(std::async(std::launch::async, [] { return std::make_unique<Library>(); })) {}

SdlMixer::~SdlMixer() {
    if (device != Device::Open) return;
    SDL_RemoveTimer(releaser);
    // Ends the calls to `Fill` while the bus they use still exists.
    mix->closeAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO | SDL_INIT_TIMER);
}

SdlMixer::Device SdlMixer::OpenDevice() {
    try {
        // Waits if the library is still loading, and rethrows what went wrong there. A future can
        // be read once only, which holds because `device` leaves `Untried` after this call.
        mix = loading.get();
    } catch (const std::runtime_error& failure) {
        engine::Log::Info("The game runs silent: {}", failure.what());
        return Device::Missing;
    }
    const MutedErrorStream muted;
    const bool started = SDL_InitSubSystem(SDL_INIT_AUDIO) == 0;
    // No change of format is allowed, so SDL converts the finished mix if the device needs that.
    if (started && mix->openAudioDevice(MixBus::rate, AUDIO_S16LSB, MixBus::channels, bufferFrames, nullptr, 0) == 0) {
        // From here `Fill` may run at any moment on the device's thread.
        mix->hookMusic(Fill, this);
        SDL_InitSubSystem(SDL_INIT_TIMER);
        return Device::Open;
    }
    engine::Log::Info("No sound device, so the game runs silent ({})", SDL_GetError());
    if (started) SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return Device::Missing;
}

void SdlMixer::Fill(void* mixer, std::uint8_t* stream, int bytes) {
    auto& self = *static_cast<SdlMixer*>(mixer);
    const std::scoped_lock lock(self.mixing);
    // The length comes in bytes and the bus wants samples: 4096 bytes are 2048 samples.
    self.bus.Render({reinterpret_cast<std::int16_t*>(stream), static_cast<std::size_t>(bytes) / sizeof(std::int16_t)});
}

std::uint32_t SdlMixer::ReleasePlayed(std::uint32_t interval, void* mixer) {
    auto& self = *static_cast<SdlMixer*>(mixer);
    const std::scoped_lock lock(self.soundsInUse);
    for (const auto& [file, sound] : self.sounds) {
        // A sound that failed to load is null. Releasing one that is playing does no harm, as its
        // next samples are read from the file again.
        if (sound && sound->File().Bytes().size() >= longSound) sound->File().Release();
    }
    // Returning the interval keeps the timer going; 0 would end it.
    return interval;
}

SdlMixer::Sound* SdlMixer::Load(const std::string& file) {
    const std::scoped_lock lock(soundsInUse);
    // The entry goes in as null before the file is opened. If that fails the null stays, so later
    // calls neither try again nor log again.
    const auto [entry, isNew] = sounds.try_emplace(file);
    try {
        if (isNew) entry->second = std::make_unique<Sound>(file);
    } catch (const std::runtime_error& failure) {
        engine::Log::Error("{}", failure.what());
    }
    return entry->second.get();
}

SdlMixer::Voice SdlMixer::Play(const engine::AudioClip& clip, float volume, bool loop) {
    if (device == Device::Untried) {
        device = OpenDevice();
        if (device == Device::Open) releaser = SDL_AddTimer(releaseInterval, ReleasePlayed, this);
    }
    if (device == Device::Missing) return NoVoice;
    const Sound* sound = Load(clip.file);
    if (!sound) return NoVoice;
    const std::scoped_lock lock(mixing);
    return bus.Play(sound->Samples(), volume, loop);
}

void SdlMixer::SetVolume(Voice voice, float volume) {
    const std::scoped_lock lock(mixing);
    bus.SetVolume(voice, volume);
}

void SdlMixer::Stop(Voice voice) {
    const std::scoped_lock lock(mixing);
    bus.Stop(voice);
}

} // namespace platform
