#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/scene/Object.h"
#include "engine/scene/Scenes.h"

namespace engine {

/// Owns the objects of the open scenes, and carries out destructions and scene loads at the end of the frame.
/// Game code reaches it through Object and Scenes.
class Hierarchy {
public:
    static Hierarchy& Current();

    /// Puts an object under `parent`, or among the active scene's roots, and wakes it.
    Handle<Object> Insert(std::unique_ptr<Object> object, Object* parent);
    /// The roots of every open scene and those that outlive scenes, or only the active scene's.
    std::vector<Handle<Object>> Roots(bool activeSceneOnly = false) const;
    const std::string& ActiveScene() const { return activeName; }

    void DestroyLater(Object& object, float delay);
    void RemoveLater(Component& component);
    void RequestLoad(std::string name);
    std::shared_ptr<SceneOperation> RequestChange(std::string name, bool unload);

    void FinishFrame();
    void DestroyAll();

private:
    friend class Object;

    static constexpr int Lasting = -1;

    struct Doomed {
        Handle<Object> object;
        double due;
    };
    struct Change {
        std::string name;
        bool unload;
        std::shared_ptr<SceneOperation> operation;
    };

    Object& Place(std::unique_ptr<Object> object, Object* parent);
    void DestroyDue();
    /// False when the scene could not be built, which leaves everything as it was.
    bool Open(const std::string& name, bool replace);
    template <class Test>
    void DestroyRoots(Test inScene);
    int SceneId(const std::string& name);

    std::vector<std::unique_ptr<Object>> roots;
    std::vector<std::unique_ptr<Object>> deadObjects;
    std::vector<std::unique_ptr<Component>> deadComponents;
    std::vector<Doomed> doomed;
    std::vector<Handle<Component>> doomedComponents;

    std::vector<std::string> knownScenes{""};
    std::string activeName;
    std::string requestedScene;
    std::vector<Change> changes;
};

} // namespace engine
