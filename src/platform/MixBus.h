#pragma once

#include <cstdint>
#include <map>
#include <span>
#include <vector>

#include "engine/audio/Mixer.h"

namespace platform {

/// Mixes the voices that play into one stream of 16-bit stereo at 44.1 kHz, for a device or a recording. The sum is
/// limited, so that nothing clips however many sounds meet: just before a peak that would go past full scale the gain
/// comes down, in a straight line over 5 ms, and then it comes back over a tenth of a second. That delays the stream
/// by 5 ms. Below full scale the voices pass unchanged.
class MixBus {
public:
    using Voice = engine::Mixer::Voice;
    static constexpr int rate = 44100;
    static constexpr int channels = 2;

    MixBus();

    /// Left and right interleaved; the caller keeps them until the voice has ended or is stopped.
    Voice Play(std::span<const std::int16_t> samples, float volume, bool loop);
    void SetVolume(Voice voice, float volume);
    void Stop(Voice voice);

    /// Fills the next stretch of the stream, a whole number of frames.
    void Render(std::span<std::int16_t> stream);
    /// How many frames so far went out with the gain lowered by more than 0.1 dB.
    std::int64_t LimitedFrames() const { return limitedFrames; }

private:
    struct Playing {
        std::span<const std::int16_t> samples;
        std::size_t next = 0; // sample
        float volume;
        bool loop;
    };
    struct Need {
        std::int64_t frame;
        float gain;
    };

    /// Sends the frame in, and gives back the one that went in `attack` frames before it, limited.
    void Limit(float& left, float& right);

    std::map<Voice, Playing> voices;
    Voice lastVoice = engine::Mixer::NoVoice;
    std::vector<float> mix; // kept, so that the device's thread does not allocate

    std::int64_t frame = 0;     // coming in
    std::vector<float> delayed; ///< the last `attack` frames in, left and right, as a ring
    /// Needs of the frames from the one going out to the newest, least first: a ring, which the device's thread can
    /// use without allocating.
    std::vector<Need> rising;
    std::size_t risingFirst = 0, risingCount = 0;
    std::vector<float> leastNeeds; ///< a ring of the last `attack`
    double leastSum;
    float gain = 1;
    std::int64_t limitedFrames = 0;
};

} // namespace platform
