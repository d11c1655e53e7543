/*
 * Finds assets by resource path: templates come from the current Content, while texts and the
 * check for existence go to the files directly. A ResourceRequest does no loading in the
 * background; it only holds the path back for a frame.
 */
#include "engine/resources/Resources.h"

#include "engine/resources/Content.h"
#include "engine/resources/Files.h"
#include "engine/scene/World.h"
#include "engine/services/Time.h"

namespace engine {
namespace {

std::string FileOf(std::string_view path, std::string_view extension) {
    return PathInside(World::Current().platform.assetFolder + "/resources", std::string(path).append(extension));
}

} // namespace

ResourceRequest::ResourceRequest(std::string path) : path(std::move(path)), askedInFrame(Time::Frame()) {}

bool ResourceRequest::IsDone() const {
    return Time::Frame() > askedInFrame;
}

Handle<Object> ResourceRequest::Asset() const {
    // The template is asked for here, so a missing or wrong one throws from this call and not from
    // the request's constructor.
    return IsDone() ? Resources::Load(path) : nullptr;
}

Handle<Object> Resources::Load(std::string_view path) {
    return Content::Current().Template(path);
}

bool Resources::Exists(std::string_view path) {
    return FileExists(FileOf(path, ".lua"));
}

std::optional<std::string> Resources::LoadText(std::string_view path) {
    // The order decides when several files share a path: .json wins over .xml, and .xml over .txt.
    for (const std::string_view extension : {".json", ".xml", ".txt"}) {
        if (const std::string file = FileOf(path, extension); FileExists(file)) return ReadFile(file);
    }
    return std::nullopt;
}

void Resources::UnloadUnused() {
    World::Current().ReleaseUnusedAssets();
}

} // namespace engine
