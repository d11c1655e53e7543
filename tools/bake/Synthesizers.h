#pragma once

#include <string>
#include <vector>

#include "bake/Samples.h"

namespace bake {

/// Runs a chain of sox effects, the first of which (`synth`) makes the sound. Noise is the same on every run.
Samples Synthesize(const std::vector<std::string>& effects);

/// Runs a chain of sox effects over `input`.
Samples Process(const Samples& input, const std::vector<std::string>& effects);

/// Plays a tune in ABC notation on the General MIDI sound font, until its last echo has died.
Samples Perform(const std::string& abc);

} // namespace bake
