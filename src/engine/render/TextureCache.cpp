#include "engine/render/TextureCache.h"

#include <algorithm>
#include <deque>
#include <future>
#include <utility>
#include <vector>

namespace engine {

DeviceTexture& TextureCache::Get(const TextureRef& texture) {
    const std::span<const Pixel> pixels = texture->bitmap.pixels;
    const auto firstRow = static_cast<std::size_t>(std::exchange(texture->firstChangedRow, 0));
    const auto endRow = static_cast<std::size_t>(std::exchange(texture->endChangedRow, 0));
    if (const auto found = entries.find(texture); found != entries.end() && found->second.copy) {
        Entry& entry = found->second;
        entry.used = true;
        if (firstRow < endRow) {
            entry.copy->Upload(static_cast<int>(firstRow),
                               pixels.subspan(firstRow * texture->width, (endRow - firstRow) * texture->width));
        }
        return *entry.copy;
    }
    if (!texture->read) return Create(texture, pixels.empty() ? nullptr : pixels.data());
    return Create(texture, texture->read().get());
}

void TextureCache::Load(std::span<const TextureRef> textures) {
    std::vector<TextureRef> missing;
    for (const TextureRef& texture : textures) {
        const auto found = entries.find(texture);
        const bool absent = found == entries.end() || !found->second.copy;
        if (texture && texture->read && absent && std::ranges::find(missing, texture) == missing.end()) {
            missing.push_back(texture);
        }
    }
    if (missing.size() < 2) return; // Get reads a lone one itself

    // Each page read stays in memory until it is uploaded, so only a few are read ahead at once.
    constexpr std::size_t readAhead = 2;
    std::deque<std::future<TexturePixels>> reads;
    for (std::size_t next = 0, done = 0; done < missing.size(); ++done) {
        for (; next < missing.size() && next < done + readAhead; ++next) {
            reads.push_back(std::async(std::launch::async, missing[next]->read));
        }
        Create(missing[done], reads.front().get().get());
        reads.pop_front();
    }
}

DeviceTexture& TextureCache::Create(const TextureRef& texture, const Pixel* pixels) {
    Entry& entry = entries[texture];
    entry.used = true;
    entry.streamed = static_cast<bool>(texture->read);
    entry.copy = device.CreateTexture(texture->width, texture->height, texture->filter);
    if (pixels) entry.copy->Upload(0, {pixels, static_cast<std::size_t>(texture->width) * texture->height});
    return *entry.copy;
}

void TextureCache::Keep(const TextureRef& texture) {
    if (const auto found = entries.find(texture); found != entries.end()) found->second.used = true;
}

void TextureCache::ForgetUse() {
    for (auto& [texture, entry] : entries) entry.used = false;
}

void TextureCache::Sweep() {
    std::erase_if(entries,
                  [](const auto& item) { return item.first.expired() || (item.second.streamed && !item.second.used); });
}

} // namespace engine
