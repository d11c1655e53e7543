#include "bake/Cache.h"

#include <xxhash.h>

namespace bake {
namespace {

/// Raise this when the baker makes something different out of the same source.
constexpr XXH64_hash_t bakerVersion = 1;

} // namespace

std::string Hash(std::string_view text) {
    return fmt::format("{:016x}", XXH3_64bits_withSeed(text.data(), text.size(), bakerVersion));
}

std::string Cache::Fetch(const std::string& key, const std::function<std::string()>& render) const {
    const Path file = folder / key;
    if (std::filesystem::exists(file)) return ReadFile(file);
    std::string bytes = render();
    WriteFile(file, bytes);
    report.CountRendered();
    return bytes;
}

} // namespace bake
