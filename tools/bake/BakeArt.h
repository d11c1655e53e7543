#pragma once

#include "bake/Cache.h"

namespace bake {

/// Turns the sheets under `art/<atlas>/` into atlas pages and an `index.json` in `output`, which holds nothing else
/// afterwards. Only changed sprites are rendered, and only their atlases packed again.
void BakeArt(const Path& art, const Path& output, const Cache& cache, Report& report);

} // namespace bake
