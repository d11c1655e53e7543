// The open scenes: loading them, and finding objects in them. Lookups never see templates.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/Object.h"

namespace engine {

/// A scene being added or unloaded in the background.
struct SceneOperation {
    bool allowActivation = true; ///< clear it to hold the change back
    bool isDone = false;
};

namespace Scenes {

/// Replaces the open scenes at the end of the frame. Throws at once when there is no such scene.
void Load(std::string name);
void Load(int buildIndex);
std::shared_ptr<SceneOperation> LoadAdditive(std::string name);
std::shared_ptr<SceneOperation> Unload(std::string name);

const std::string& ActiveName();
/// -1 for a scene outside the build order.
int ActiveIndex();
std::vector<Handle<Object>> ActiveRoots();
/// The roots of all open scenes, with the objects that outlive them.
std::vector<Handle<Object>> AllRoots();

/// An object by name, or by a path that starts at any depth; active ones first. Empty when there is none.
Handle<Object> Find(std::string_view path);
/// Like Find, but throws, naming the path.
Handle<Object> At(std::string_view path);

/// Every `T` on an active object, in hierarchy order.
template <class T>
std::vector<Handle<T>> FindAllByType() {
    std::vector<Handle<T>> found;
    for (const Handle<Object>& root : AllRoots()) {
        for (const Handle<T>& each : root->GetAllInChildren<T>()) {
            if (each->object->IsActive()) found.push_back(each);
        }
    }
    return found;
}

template <class T>
Handle<T> FindByType() {
    const auto found = FindAllByType<T>();
    return found.empty() ? Handle<T>() : found.front();
}

/// The scene's one `T`: looked up on first use, and again once `cached` has been destroyed.
template <class T>
Handle<T> FindCached(Handle<T>& cached) {
    if (!cached) cached = FindByType<T>();
    return cached;
}

} // namespace Scenes
} // namespace engine
