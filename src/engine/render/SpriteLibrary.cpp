/*
 * Loads the index of the baked art and answers lookups of sprites by name. The constructor makes a
 * texture for each page, then the sprites, which share those textures. No pixels are read at that
 * point: a page's texture holds a function that reads and decodes its bands when called. The
 * sprites are kept sorted by name, which `PagesOf` depends on.
 */
#include "engine/render/SpriteLibrary.h"

#include <algorithm>
#include <cstdlib>
#include <future>
#include <span>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/render/GraphicsDevice.h"
#include "engine/render/Qoi.h"
#include "engine/resources/Files.h"
#include "engine/scene/World.h"
#include "engine/services/Platform.h"

namespace engine {
namespace {

using Json = nlohmann::json;

/// Decodes a band of a page, and puts its channels in `order`.
bool DecodeBand(std::string_view bytes, int width, int height, Pixel* target, ChannelOrder order) {
    // `DecodeQoi` keeps its target per thread, so bands can be decoded at once as long as each
    // runs on a thread of its own.
    if (!DecodeQoi(bytes, width, height, target)) return false;
    if (order == ChannelOrder::Bgra) {
        for (Pixel& pixel : std::span(target, static_cast<std::size_t>(width) * height)) std::swap(pixel.r, pixel.b);
    }
    return true;
}

/// A page is stored in bands of rows, which are decoded side by side: decoding is most of the time that a page takes.
/// The files are read here, so that the threads only decode, into the page itself.
TexturePixels ReadPixels(const std::vector<std::string>& bands, int band, int width, int height, ChannelOrder order) {
    // Rounds up, for a last band that may be shorter: 1000 rows in bands of 256 need 1255 / 256 =
    // 4 files, the last with 232 rows. The loop below takes one file per band, so a wrong count
    // would index past the end.
    if (std::ssize(bands) != (height + band - 1) / band) Fail("{} is damaged; build the game again", bands.front());
    std::vector<std::string> bytes(bands.size());
    std::ranges::transform(bands, bytes.begin(), ReadFile);
    // Left unfilled, since the decoders fill it: clearing would take as long as a band's decoding.
    const std::shared_ptr<Pixel[]> pixels(static_cast<Pixel*>(std::malloc(sizeof(Pixel) * width * height)),
                                          [](Pixel* block) { std::free(block); });
    if (!pixels) throw std::bad_alloc();
    // Declared after `bytes` and `pixels`, which the threads use. On an early exit the futures go
    // first, and each waits for its thread, so the memory outlives the decoding.
    std::vector<std::future<bool>> decodes;
    for (int i = 0, top = 0; top < height; ++i, top += band) {
        // Without `std::launch::async` a decode could be put off until `get` and the bands would
        // run one after another. Each band writes only its own rows, so no lock is needed.
        decodes.push_back(std::async(std::launch::async, DecodeBand, std::string_view(bytes[i]), width,
                                     std::min(band, height - top), pixels.get() + std::ptrdiff_t{top} * width, order));
    }
    for (std::size_t i = 0; i < decodes.size(); ++i) {
        // Waits for the bands in order, so the first damaged one in the page is the one named.
        if (!decodes[i].get()) Fail("{} is damaged; build the game again", bands[i]);
    }
    return pixels;
}

TextureRef ReadPage(const std::string& folder, const Json& entry) {
    const int width = entry.at("width");
    const int height = entry.at("height");
    const int band = entry.at("band");
    std::vector<std::string> bands;
    for (const Json& file : entry.at("files")) bands.push_back(PathInside(folder, file.get<std::string>()));
    // `ReadPixels` divides by the band height and names the first file when it fails, so both are
    // checked here.
    if (bands.empty() || band <= 0) Fail("the index of the art is damaged; build the game again");
    // Everything is captured by value, since the function can run long after the index and these
    // locals are gone.
    return Texture::Streamed(width, height,
                             [=](ChannelOrder order) { return ReadPixels(bands, band, width, height, order); });
}

/// The index counts y downward, as the drawings do.
SpriteRef ReadSprite(const std::string& name, const Json& entry, const TextureRef& page) {
    using Numbers = std::array<float, 4>;
    const auto [x, y, width, height] = entry.at("rect").get<Numbers>();
    const auto [boxX, boxY, boxWidth, boxHeight] = entry.at("box").get<Numbers>();
    // A sprite without a slice gets borders of zero.
    const auto [left, top, right, bottom] = entry.value("slice", Numbers{});
    const Vec2 pageSize(page->width, page->height);
    std::vector<Rect> parts;
    for (const Json& part : entry.value("parts", Json::array())) {
        const auto [partX, partY, partWidth, partHeight] = part.get<Numbers>();
        // Flips y within the sprite: in a height of 100, a part 10 from the top and 30 high runs
        // from 0.6 to 0.9 of the box.
        parts.push_back(
            {partX / width, (height - partY - partHeight) / height, partWidth / width, partHeight / height});
    }
    // On a page 1024 high, a sprite at y 256 and 128 high gets a `uv` that starts at 384 / 1024 =
    // 0.375 and has a height of -0.125, so its top is at 0.25. The box is turned over too: -20 to
    // 30 downward becomes -30 to 20 upward.
    return std::make_shared<Sprite>(Sprite{
        .name = name,
        .texture = page,
        .uv = {x / pageSize.x, (y + height) / pageSize.y, width / pageSize.x, -height / pageSize.y},
        .box = {boxX, -boxY - boxHeight, boxWidth, boxHeight},
        .border = {left, top, right, bottom},
        .opaque = entry.value("opaque", false),
        .opaqueMiddle = entry.value("opaqueMiddle", false),
        .parts = std::move(parts),
    });
}

} // namespace

SpriteLibrary& SpriteLibrary::Current() {
    return World::Current().Use<SpriteLibrary>();
}

SpriteLibrary::SpriteLibrary() {
    const std::string folder = World::Current().platform.bakedFolder + "/art";
    const Json index = Json::parse(ReadFile(folder + "/index.json"));
    std::vector<TextureRef> pages;
    for (const Json& entry : index.at("pages")) pages.push_back(ReadPage(folder, entry));
    for (const auto& [name, entry] : index.at("sprites").items()) {
        // Entries name their page by its position in the list, so the pages must be complete by
        // now. A position outside the list throws.
        sprites.emplace(name, ReadSprite(name, entry, pages.at(entry.at("page"))));
    }
}

SpriteRef SpriteLibrary::Find(std::string_view name) const {
    const auto found = sprites.find(name);
    return found == sprites.end() ? nullptr : found->second;
}

std::vector<TextureRef> SpriteLibrary::PagesOf(const std::string& atlas) const {
    // The slash keeps "tree" from also matching "trees/oak".
    const std::string prefix = atlas + '/';
    std::vector<TextureRef> pages;
    // Names with the same prefix lie next to each other in sorted order, so the walk starts at the
    // first and stops at the first that differs. Each page is listed once, in the order met.
    for (auto at = sprites.lower_bound(prefix); at != sprites.end() && at->first.starts_with(prefix); ++at) {
        if (std::ranges::find(pages, at->second->texture) == pages.end()) pages.push_back(at->second->texture);
    }
    return pages;
}

SpriteRef FindSprite(std::string_view name) {
    return SpriteLibrary::Current().Find(name);
}

SpriteRef Codec<SpriteRef>::Read(const Value& value, Reader& /*reader*/) {
    if (value.IsFlag() && !value.AsFlag()) return {};
    SpriteRef sprite = FindSprite(value.AsText());
    // A misspelt name is reported here, so that it does not pass for a deliberate `false`.
    if (!sprite) value.Expected("the name of a sprite");
    return sprite;
}

} // namespace engine
