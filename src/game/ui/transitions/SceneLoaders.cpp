#include "game/ui/transitions/SceneLoaders.h"

namespace Common {

void SceneLoader::DestroyActiveScene(Handle<Object> except) {
    for (const Handle<Object>& root : Scenes::ActiveRoots()) {
        if (root != except) root->Destroy();
    }
}

void SceneFileLoader::PreLoad() {
    _loadOperation = Scenes::LoadAdditive(fileName);
    _loadOperation->allowActivation = false;
}

void SceneTemplateLoader::PreLoadDone() {
    // Not through the request, which is still under way when the screen was covered at once.
    const Handle<Object> root = Resources::Load(templatePath);
    DestroyActiveScene();
    root->Instantiate()->name = "SceneRoot";
}

} // namespace Common
