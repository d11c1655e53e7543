/*
 * Keeps one device copy per texture, keyed by weak pointers so that the cache keeps no texture
 * alive. Get makes or updates a copy, while Keep, Show and Want only mark entries that exist. Want
 * must come before ForgetUse, which clears its mark, and a streamed copy must be used again
 * between ForgetUse and Sweep to survive.
 */
#include "engine/render/TextureCache.h"

#include <utility>

namespace engine {
namespace {

constexpr int IdleFramesToLetGo = 300; // five seconds at 60 frames a second

} // namespace

DeviceTexture& TextureCache::Get(const TextureRef& texture) {
    Entry& entry = entries[texture];
    const std::span<const Pixel> pixels = texture->bitmap.pixels;
    // The range is reset even when the copy is new, because a new copy receives the whole bitmap
    // anyway.
    const auto firstRow = static_cast<std::size_t>(std::exchange(texture->firstChangedRow, 0));
    const auto endRow = static_cast<std::size_t>(std::exchange(texture->endChangedRow, 0));
    entry.used = true;
    entry.idleFrames = 0;
    if (!entry.copy) {
        entry.copy = device.CreateTexture(texture->width, texture->height, texture->filter);
        entry.streamed = static_cast<bool>(texture->read);
        if (entry.streamed) {
            const TexturePixels read = texture->read(device.channelOrder);
            entry.copy->Upload(0, {read.get(), static_cast<std::size_t>(texture->width) * texture->height},
                               device.channelOrder);
        }
        if (!pixels.empty()) entry.copy->Upload(0, pixels, ChannelOrder::Rgba);
    } else if (firstRow < endRow) {
        entry.copy->Upload(static_cast<int>(firstRow),
                           pixels.subspan(firstRow * texture->width, (endRow - firstRow) * texture->width),
                           ChannelOrder::Rgba);
    }
    return *entry.copy;
}

void TextureCache::Keep(const TextureRef& texture) {
    if (const auto found = entries.find(texture); found != entries.end()) {
        found->second.used = true;
        found->second.idleFrames = 0;
    }
}

void TextureCache::Show(const TextureRef& texture) {
    if (const auto found = entries.find(texture); found != entries.end()) found->second.shown = true;
}

void TextureCache::EndFrame() {
    for (auto& [texture, entry] : entries) {
        // ForgetUse looks at both flags, so it finds what was shown whether it runs before or
        // after this step.
        entry.shownBefore = std::exchange(entry.shown, false);
        ++entry.idleFrames;
    }
}

void TextureCache::Want(const TextureRef& texture) {
    if (const auto found = entries.find(texture); found != entries.end()) found->second.wanted = true;
}

void TextureCache::ForgetUse() {
    // Only streamed copies go early, since `read` can supply their pixels again. What was drawn
    // into a render target has no such source.
    std::erase_if(entries, [](const auto& item) {
        const Entry& entry = item.second;
        return item.first.expired() || (entry.streamed && !entry.shownBefore && !entry.shown && !entry.wanted);
    });
    for (auto& [texture, entry] : entries) entry.used = entry.wanted = false;
}

void TextureCache::Sweep() {
    std::erase_if(entries, [](const auto& item) {
        const Entry& entry = item.second;
        // A copy last used 300 ended frames ago stays; at 301 it goes.
        return item.first.expired() || (entry.streamed && (!entry.used || entry.idleFrames > IdleFramesToLetGo));
    });
}

} // namespace engine
