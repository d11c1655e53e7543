#pragma once

#include <cstdint>
#include <future>
#include <map>
#include <memory>
#include <mutex>
#include <string>

#include "engine/audio/Mixer.h"
#include "platform/MixBus.h"

namespace platform {

/// Sound output through SDL_mixer, which opens the device and takes the stream that a `MixBus` mixes, limited so that
/// nothing clips. Clips are baked in the stream's format, and are played straight from their files, so even a long one
/// starts at once. What a long one has played is given back every second, or the whole of
/// each tune would stay in memory. The device is opened for the first sound; without one the game is silent. The
/// library is loaded beside the first frames, not before them.
class SdlMixer final : public engine::Mixer {
public:
    SdlMixer();
    ~SdlMixer() override;

    Voice Play(const engine::AudioClip& clip, float volume, bool loop) override;
    void SetVolume(Voice voice, float volume) override;
    void Stop(Voice voice) override;

private:
    class Sound;
    struct Library;
    enum class Device { Untried, Open, Missing };

    Device OpenDevice();
    /// On the device's thread.
    static void Fill(void* mixer, std::uint8_t* stream, int bytes);
    static std::uint32_t ReleasePlayed(std::uint32_t interval, void* mixer);
    /// Null when the file cannot be read, which is logged once.
    Sound* Load(const std::string& file);

    std::future<std::unique_ptr<Library>> loading;
    std::unique_ptr<Library> mix; // once the device is open
    Device device = Device::Untried;
    std::mutex soundsInUse;                               // by the timer's thread too
    std::map<std::string, std::unique_ptr<Sound>> sounds; ///< by file
    int releaser = 0;                                     // a timer
    std::mutex mixing;                                    // by the device's thread too
    MixBus bus;
};

} // namespace platform
