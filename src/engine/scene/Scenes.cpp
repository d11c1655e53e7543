/*
 * Passes scene changes and lookups on to the current Hierarchy, and reads the build order from the
 * content settings. Changes are only requested here, while lookups answer from the roots as they
 * stand.
 */
#include "engine/scene/Scenes.h"

#include "engine/core/Log.h"
#include "engine/resources/Content.h"
#include "engine/scene/Hierarchy.h"

namespace engine::Scenes {

void Load(std::string name) {
    Hierarchy::Current().RequestLoad(std::move(name));
}

void Load(int buildIndex) {
    const auto& order = Content::Current().GetSettings().scenes;
    if (buildIndex < 0 || buildIndex >= std::ssize(order)) Fail("no scene has the build index {}", buildIndex);
    Load(order[buildIndex]);
}

std::shared_ptr<SceneOperation> LoadAdditive(std::string name) {
    return Hierarchy::Current().RequestChange(std::move(name), false);
}

std::shared_ptr<SceneOperation> Unload(std::string name) {
    return Hierarchy::Current().RequestChange(std::move(name), true);
}

const std::string& ActiveName() {
    return Hierarchy::Current().ActiveScene();
}

int ActiveIndex() {
    return IndexOf(Content::Current().GetSettings().scenes, ActiveName());
}

std::vector<Handle<Object>> ActiveRoots() {
    return Hierarchy::Current().Roots(true);
}

std::vector<Handle<Object>> AllRoots() {
    return Hierarchy::Current().Roots();
}

Handle<Object> Find(std::string_view path) {
    const std::string_view first = path.substr(0, path.find('/'));
    // "Gun/Barrel" splits into "Gun", which may match at any depth, and "Barrel", which is looked
    // up below it. For plain "Gun" the start of the rest is clamped from 4 to 3, since substr
    // throws beyond the end.
    const std::string_view rest = path.substr(std::min(first.size() + 1, path.size()));
    Handle<Object> best;
    for (const Handle<Object>& root : AllRoots()) {
        root->Walk([&](Object& each) {
            // An inactive match is kept only until an active one turns up; after that the
            // remaining visits do nothing.
            if (each.name != first || (best && best->IsActive())) return;
            const Handle<Object> found = each.Find(rest);
            if (found && (!best || found->IsActive())) best = found;
        });
        if (best && best->IsActive()) break;
    }
    return best;
}

Handle<Object> At(std::string_view path) {
    const Handle<Object> found = Find(path);
    if (!found) Fail("the scene has no \"{}\"", path);
    return found;
}

} // namespace engine::Scenes
