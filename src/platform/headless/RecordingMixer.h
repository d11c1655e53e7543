#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "engine/audio/Mixer.h"

namespace platform {

/// A mixer that plays into a recording rather than a device, a stretch of game time at a time, so that a run's
/// sound can be measured. It mixes as the desktop's does: each voice scaled to whole steps of 1/128 of volume and
/// added in turn, at 16 bits, with what goes past full scale cut off. It also records the clips of each folder apart
/// (the music, say), so that one part can be measured against the rest.
class RecordingMixer final : public engine::Mixer {
public:
    static constexpr int rate = 44100;

    /// One playing of a clip, for finding it in the recording.
    struct Cue {
        double seconds; ///< from the start of the recording
        std::string file;
    };

    Voice Play(const engine::AudioClip& clip, float volume, bool loop) override;
    void SetVolume(Voice voice, float volume) override;
    void Stop(Voice voice) override;

    /// Mixes what plays in the next stretch of time onto the end of the recording.
    void Advance(double seconds);

    /// The recording as a 16-bit stereo WAV file.
    std::string Wav() const;
    /// What the clips of that folder played, mixed alone: "music" for "…/music/menu.wav". Silence if none did.
    std::string Wav(const std::string& folder) const;
    const std::vector<Cue>& Cues() const { return cues; }
    /// How many samples went past full scale.
    std::int64_t ClippedSamples() const { return clipped; }

private:
    struct Playing {
        const std::vector<std::int16_t>* samples;
        std::vector<std::int16_t>* part; // of the recording
        std::size_t next = 0;            // sample
        int volume;                      // of 128
        bool loop;
    };

    const std::vector<std::int16_t>& SamplesOf(const std::string& file);

    std::map<std::string, std::vector<std::int16_t>> clips; ///< by file, left and right interleaved
    std::map<Voice, Playing> voices;
    Voice lastVoice = NoVoice;
    std::vector<std::int16_t> recording;
    std::map<std::string, std::vector<std::int16_t>> parts; ///< by folder
    std::vector<Cue> cues;
    double recorded = 0; // seconds asked for, of which whole frames are mixed
    std::int64_t clipped = 0;
};

} // namespace platform
