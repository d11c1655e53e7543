// Templates and text assets, by their path in the resource folder. No path can lead out of it.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/scene/Object.h"

namespace engine {

/// A template that is on its way: ready from the frame after it was asked for.
class ResourceRequest {
public:
    explicit ResourceRequest(std::string path);

    bool IsDone() const;
    /// Empty until it is done.
    Handle<Object> Asset() const;

private:
    std::string path;
    int askedInFrame;
};

namespace Resources {

/// The template "<path>.lua", or else the template that "<folder>.lua" lists under `templates` by the last part of the
/// path. Built on first use; writes to it reach later copies. Throws when it is missing or wrong.
Handle<Object> Load(std::string_view path);
/// Whether there is a file "<path>.lua".
bool Exists(std::string_view path);
/// The text of "<path>.json", ".xml" or ".txt"; nothing when there is none.
std::optional<std::string> LoadText(std::string_view path);
/// Lets the engine's systems drop the assets that nothing uses.
void UnloadUnused();

} // namespace Resources
} // namespace engine
