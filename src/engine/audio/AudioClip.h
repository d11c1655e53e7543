#pragma once

#include <string>
#include <string_view>

#include "engine/resources/Codec.h"

namespace engine {

/// A baked sound. Content names it by its source's path without the extension: "sounds/enemy-fire".
struct AudioClip {
    std::string file; ///< 16-bit stereo WAV at 44.1 kHz
    float seconds = 0;
};

/// Throws when nothing of that name was baked. The clip lasts as long as the world.
const AudioClip& FindAudioClip(std::string_view name);

template <>
struct Codec<const AudioClip*> {
    static const AudioClip* Read(const Value& value, Reader&) { return &FindAudioClip(value.AsText()); }
};

} // namespace engine
