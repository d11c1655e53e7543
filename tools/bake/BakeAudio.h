#pragma once

#include "bake/Cache.h"

namespace bake {

/// Turns the recipes and scores under `assets/sounds` and `assets/music` into WAV files and an `index.json` in
/// `output`, which holds nothing else afterwards. Only changed clips are rendered.
void BakeAudio(const Path& assets, const Path& output, const Cache& cache, Report& report);

} // namespace bake
