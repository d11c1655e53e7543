#pragma once

#include <cstdint>

namespace engine {

struct AudioClip;

/// The seam to a host's sound output. Where a host provides none, sources play in silence.
class Mixer {
public:
    /// Names one playing of a clip, and is never used again. One that has ended is ignored.
    using Voice = std::uint64_t;
    static constexpr Voice NoVoice = 0;

    virtual ~Mixer() = default;

    /// Volumes run from 0 to 1.
    virtual Voice Play(const AudioClip& clip, float volume, bool loop) = 0;
    virtual void SetVolume(Voice voice, float volume) = 0;
    virtual void Stop(Voice voice) = 0;
};

} // namespace engine
