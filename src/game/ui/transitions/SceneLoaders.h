// What a transition can load or unload while it covers the screen.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <utility>

#include "game/core/Prelude.h"

namespace Common {

class SceneLoader {
public:
    virtual ~SceneLoader() = default;

    /// Starts preparing, before the screen is covered.
    virtual void PreLoad() {}
    virtual void Load() {}
    virtual bool IsFinished() const = 0;
    /// The screen is covered: what was prepared may take effect.
    virtual void PreLoadDone() {}
    /// The load is complete.
    virtual void ActiveScene() {}

protected:
    static void DestroyActiveScene(Handle<Object> except = {});
};

/// Adds a scene to the open ones.
class SceneFileLoader final : public SceneLoader {
public:
    explicit SceneFileLoader(std::string sceneName) : fileName(std::move(sceneName)) {}

    void PreLoad() override;
    bool IsFinished() const override { return !_loadOperation || _loadOperation->isDone; }
    void PreLoadDone() override { _loadOperation->allowActivation = true; }

private:
    std::string fileName;
    std::shared_ptr<SceneOperation> _loadOperation;
};

class UnloadSceneFileLoader final : public SceneLoader {
public:
    explicit UnloadSceneFileLoader(std::string sceneName) : fileName(std::move(sceneName)) {}

    void Load() override { _loadOperation = Scenes::Unload(fileName); }
    bool IsFinished() const override { return !_loadOperation || _loadOperation->isDone; }
    void ActiveScene() override { Resources::UnloadUnused(); }

private:
    std::string fileName;
    std::shared_ptr<SceneOperation> _loadOperation;
};

/// Replaces the active scene's objects with a copy of a template.
class SceneTemplateLoader final : public SceneLoader {
public:
    explicit SceneTemplateLoader(std::string path) : templatePath(std::move(path)) {}

    void PreLoad() override { _loadRequest.emplace(templatePath); }
    bool IsFinished() const override { return !_loadRequest || _loadRequest->IsDone(); }
    void PreLoadDone() override;

private:
    std::string templatePath;
    std::optional<ResourceRequest> _loadRequest;
};

/// Replaces the active scene's objects with one that carries a `T`.
template <class T>
class SceneDefaultEmptyLoader final : public SceneLoader {
public:
    void PreLoad() override {
        _sceneObj = Object::Create("EmptySceneRoot");
        _sceneObj->Add<T>();
        _sceneObj->SetActive(false);
        _isLoaded = true;
    }

    bool IsFinished() const override { return _isLoaded; }

    void PreLoadDone() override {
        DestroyActiveScene(_sceneObj);
        _sceneObj->SetActive(true);
    }

private:
    bool _isLoaded = false;
    Handle<Object> _sceneObj;
};

} // namespace Common
