#include "engine/render/SpriteLibrary.h"

#include <nlohmann/json.hpp>
#include <qoi.h>

#include "engine/render/GraphicsDevice.h"
#include "engine/resources/Files.h"
#include "engine/scene/World.h"
#include "engine/services/Platform.h"

namespace engine {
namespace {

using Json = nlohmann::json;

void UploadPage(const std::string& path, int width, int height, DeviceTexture& target) {
    const std::string bytes = ReadFile(path);
    qoi_desc format{};
    const std::unique_ptr<void, decltype(&std::free)> decoded(
        qoi_decode(bytes.data(), static_cast<int>(bytes.size()), &format, sizeof(Pixel)), &std::free);
    if (!decoded || std::cmp_not_equal(format.width, width) || std::cmp_not_equal(format.height, height)) {
        Fail("{} is damaged; build the game again", path);
    }
    target.Upload(0, {static_cast<const Pixel*>(decoded.get()), std::size_t{format.width} * format.height});
}

TextureRef ReadPage(const std::string& folder, const Json& entry) {
    const int width = entry.at("width");
    const int height = entry.at("height");
    const std::string path = PathInside(folder, entry.at("file").get<std::string>());
    return Texture::Streamed(width, height, [=](DeviceTexture& target) { UploadPage(path, width, height, target); });
}

/// The index counts y downward, as the drawings do.
SpriteRef ReadSprite(const std::string& name, const Json& entry, const TextureRef& page) {
    using Numbers = std::array<float, 4>;
    const auto [x, y, width, height] = entry.at("rect").get<Numbers>();
    const auto [boxX, boxY, boxWidth, boxHeight] = entry.at("box").get<Numbers>();
    const auto [left, top, right, bottom] = entry.value("slice", Numbers{});
    const Vec2 pageSize(page->width, page->height);
    return std::make_shared<Sprite>(Sprite{
        .name = name,
        .texture = page,
        .uv = {x / pageSize.x, (y + height) / pageSize.y, width / pageSize.x, -height / pageSize.y},
        .box = {boxX, -boxY - boxHeight, boxWidth, boxHeight},
        .border = {left, top, right, bottom},
        .opaque = entry.value("opaque", false),
        .opaqueMiddle = entry.value("opaqueMiddle", false),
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
        sprites.emplace(name, ReadSprite(name, entry, pages.at(entry.at("page"))));
    }
}

SpriteRef SpriteLibrary::Find(std::string_view name) const {
    const auto found = sprites.find(name);
    return found == sprites.end() ? nullptr : found->second;
}

std::vector<TextureRef> SpriteLibrary::PagesOf(const std::string& atlas) const {
    const std::string prefix = atlas + '/';
    std::vector<TextureRef> pages;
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
    if (!sprite) value.Expected("the name of a sprite");
    return sprite;
}

} // namespace engine
