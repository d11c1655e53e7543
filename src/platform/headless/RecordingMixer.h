#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "engine/audio/Mixer.h"
#include "platform/MixBus.h"

namespace platform {

/// A mixer that plays into a recording rather than a device, a stretch of game time at a time, so that a run's
/// sound can be measured. It mixes as the desktop's does, through a `MixBus`. It also records the clips of each
/// folder apart (the music, say), so that one part can be measured against the rest.
class RecordingMixer final : public engine::Mixer {
public:
    static constexpr int rate = MixBus::rate;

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
    /// How long the mix was held down so as not to clip.
    double LimitedSeconds() const { return static_cast<double>(mix.bus.LimitedFrames()) / rate; }

private:
    struct Track {
        MixBus bus;
        std::vector<std::int16_t> recording;
    };
    struct PartVoice {
        Track* part;
        Voice voice; // on the part's bus
    };

    const std::vector<std::int16_t>& SamplesOf(const std::string& file);

    std::map<std::string, std::vector<std::int16_t>> clips; ///< by file, left and right interleaved
    Track mix;
    std::map<std::string, Track> parts;    ///< by folder
    std::map<Voice, PartVoice> partVoices; ///< by the voice on the mix
    std::vector<Cue> cues;
    double recorded = 0; // seconds asked for, of which whole frames are mixed
};

} // namespace platform
