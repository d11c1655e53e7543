/*
 * Holds the scene roots and delays destruction and scene changes until FinishFrame. That runs due
 * destructions, then the replacing load, then the queued changes, then destructions again, and
 * frees the dead objects and components last. Callbacks run during these steps may queue more
 * work, so each queue is emptied or walked in a way that tolerates additions.
 */
#include "engine/scene/Hierarchy.h"

#include "engine/core/Log.h"
#include "engine/resources/Content.h"
#include "engine/scene/World.h"
#include "engine/services/Time.h"

namespace engine {

Hierarchy& Hierarchy::Current() {
    return World::Current().Use<Hierarchy>();
}

Object& Hierarchy::Place(std::unique_ptr<Object> object, Object* parent) {
    if (parent) return parent->Adopt(std::move(object));
    object->isRoot = true;
    object->scene = SceneId(activeName);
    return *roots.emplace_back(std::move(object));
}

Handle<Object> Hierarchy::Insert(std::unique_ptr<Object> object, Object* parent) {
    // Held as a handle because callbacks run by the refresh may destroy the object; the caller
    // then gets an empty one.
    const Handle<Object> placed = Place(std::move(object), parent);
    placed->RefreshActivity();
    return placed;
}

std::vector<Handle<Object>> Hierarchy::Roots(bool activeSceneOnly) const {
    std::vector<Handle<Object>> found;
    for (const auto& root : roots) {
        // Lasting is -1 and no index into knownScenes, so it must be ruled out first.
        if (!activeSceneOnly || (root->scene != Lasting && knownScenes[root->scene] == activeName)) {
            found.emplace_back(*root);
        }
    }
    return found;
}

void Hierarchy::DestroyLater(Object& object, float delay) {
    if (!object.parent && !object.isRoot) Fail("\"{}\" is a template and cannot be destroyed", object.name);
    doomed.push_back({object, Time::Now() + delay});
}

void Hierarchy::RemoveLater(Component& component) {
    doomedComponents.emplace_back(component);
}

void Hierarchy::RequestLoad(std::string name) {
    Content::Current().RequireScene(name);
    // A second request in the same frame replaces the first, whereas RequestChange queues every
    // one.
    requestedScene = std::move(name);
}

std::shared_ptr<SceneOperation> Hierarchy::RequestChange(std::string name, bool unload) {
    Content::Current().RequireScene(name);
    changes.push_back({std::move(name), unload, std::make_shared<SceneOperation>()});
    return changes.back().operation;
}

void Hierarchy::FinishFrame() {
    DestroyDue();
    bool opened = false;
    // The request is cleared before opening, so one made by the new scene's callbacks survives
    // until the next frame.
    if (!requestedScene.empty()) opened = Open(std::exchange(requestedScene, {}), true);
    // Works on the list as it was. Changes still waiting for permission, and those requested
    // meanwhile, go into the emptied member for the next frame.
    for (Change& change : std::exchange(changes, {})) {
        if (!change.operation->allowActivation) {
            changes.push_back(std::move(change));
            continue;
        }
        if (change.unload) {
            DestroyRoots([id = SceneId(change.name)](int scene) { return scene == id; });
        } else {
            opened = Open(change.name, false) || opened;
        }
        change.operation->isDone = true;
    }
    DestroyDue(); // what the new scene's objects gave up as they were created
    deadComponents.clear();
    deadObjects.clear();
    // Once the scene that went is gone, so that what only its objects held goes too.
    if (opened) World::Current().ReleaseUnusedAssets();
}

void Hierarchy::DestroyAll() {
    while (!roots.empty()) roots.back()->DestroyNow();
}

void Hierarchy::DestroyDue() {
    for (const Handle<Component>& component : std::exchange(doomedComponents, {})) {
        // A component requested twice is retired by the first removal and reads empty at the
        // second.
        if (component) component->object->RemoveNow(*component);
    }
    for (std::size_t i = 0; i < doomed.size(); ++i) { // by index: one destruction may ask for another
        // A copy, since DestroyNow can append to `doomed` and move its storage. An entry appended
        // with delay 0 is already due and is handled in this same pass.
        const Doomed entry = doomed[i];
        if (entry.object && entry.due <= Time::Now()) entry.object->DestroyNow();
    }
    std::erase_if(doomed, [](const Doomed& entry) { return !entry.object; });
}

template <class Test>
void Hierarchy::DestroyRoots(Test inScene) {
    // Searches from the start each time, because DestroyNow erases from `roots` and its callbacks
    // may change the list further.
    const auto next = [&] {
        return std::ranges::find_if(roots, [&](const auto& root) { return inScene(root->scene); });
    };
    for (auto root = next(); root != roots.end(); root = next()) (*root)->DestroyNow();
}

bool Hierarchy::Open(const std::string& name, bool replace) {
    std::vector<std::unique_ptr<Object>> built;
    try {
        // Built before the old scene is touched, so a throw leaves that scene standing.
        built = Content::Current().BuildScene(name);
    } catch (const std::exception& mistake) {
        World::Current().EndWith(mistake.what()); // behind its door, the game would wait for it forever
        return false;
    }
    if (replace) {
        DestroyRoots([](int scene) { return scene != Lasting; });
        // Must precede Place, which files new roots under the active name.
        activeName = name;
        Time::SetScale(1);
    }

    // The whole scene is in place and active before the first component is created.
    std::vector<Handle<Component>> components;
    for (auto& object : built) {
        Object& root = Place(std::move(object), nullptr);
        // Place used the active scene's id, which is wrong for a scene opened beside it: with "A"
        // active, the roots of "B" would count as part of "A".
        root.scene = SceneId(name);
        if (root.activeSelf) root.SpreadActivity(true, components);
    }
    Object::RefreshAll(components);
    return true;
}

int Hierarchy::SceneId(const std::string& name) {
    auto found = std::ranges::find(knownScenes, name);
    // Names are only ever appended, so an id, being a position in the list, stays valid.
    if (found == knownScenes.end()) found = knownScenes.insert(found, name);
    return static_cast<int>(found - knownScenes.begin());
}

} // namespace engine
