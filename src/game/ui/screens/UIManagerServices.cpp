// The screen manager's backgrounds, preloading and queries.
#include <utility>

#include "engine/services/Screen.h"
#include "game/ui/screens/UIManager.h"

namespace Common::UI {
namespace {

constexpr const char* BackgroundName = "GameUI-Overlay";

void RenderInto(Camera& camera, const TextureRef& texture) {
    camera.targetTexture = texture;
    camera.Render();
    camera.targetTexture = nullptr;
}

} // namespace

void UIManager::ShowOverBackground(const std::string& path, ScreenCallback onShown) {
    const Handle<RawImage> background = GetBackgroundFromPool();
    // Captures copies, as it runs only after this method has returned. Showing has to wait for the
    // picture: it hides the covered screens, which must be in it, and adds the new one, which must
    // not.
    const auto show = [this, path, background, onShown = std::move(onShown)] {
        ShowByName(path, true, UI_LAYER_NORMAL, background, onShown);
    };
    StartRoutine(CaptureOverlayBG(background, background->texture, show, UI_LAYER_NORMAL));
}

Routine UIManager::CaptureOverlayBG(Handle<RawImage> background, TextureRef texture, std::function<void()> callback,
                                    int layer) {
    co_await CaptureUIScreen(texture, layer);
    // Activated only now, so that the background doesn't appear in its own picture.
    background->object->SetActive(true);
    callback();
}

Routine UIManager::CaptureUIScreen(TextureRef overlayTexture, int layer) {
    co_await EndOfFrame();
    // The game's cameras draw first and the UI camera last, which puts the interface over the
    // game.
    for (const Handle<Camera>& camera : Camera::All()) {
        if (camera != _cameraUI) RenderInto(*camera, overlayTexture);
    }
    // With four layers and `layer` 1, layers 2 and 3 are switched off, 1 is on and 0 is left
    // alone; the three saved flags are then read back at i - 1. Nothing waits between switching
    // and restoring, so no frame shows the layers in this state.
    std::vector<bool> wasActive;
    for (int i = layer; i < std::ssize(_UILayers); ++i) {
        wasActive.push_back(_UILayers.at(i)->IsActiveSelf());
        _UILayers[i]->SetActive(i == layer);
    }
    RenderInto(*_cameraUI, overlayTexture);
    for (int i = layer; i < std::ssize(_UILayers); ++i) _UILayers[i]->SetActive(wasActive[i - layer]);
}

void UIManager::InitPoolBackgrounds(int count) {
    for (int i = 0; i < count; ++i) StoreBackgroundToPool(CreateBackground(UI_LAYER_NORMAL), UI_LAYER_NORMAL);
}

Handle<RawImage> UIManager::CreateBackground(int layer) {
    const Handle<Object> holder = Object::Create(BackgroundName, _UILayers.at(layer));
    holder->SetLocalPosition({0, 0, 1.5f});
    holder->Add<RectTransform>()->Stretch();
    holder->SetActive(false);
    holder->layer = _UILayers[layer]->layer;
    holder->SetSiblingIndex(0);

    const Handle<RawImage> background = holder->Add<RawImage>();
    // Half the size each way: a 1920 by 1080 screen gives 960 by 540, a quarter of the pixels.
    background->texture = Texture::RenderTarget(Screen::Width() / 2, Screen::Height() / 2);
    background->texture->name = BackgroundName;
    background->texture->opaque = true; // a picture of the whole screen, which the cameras clear first
    background->material = _UnlitTextureColorMaterial;
    // Shows just the part of the picture inside the game rect: anchors from 0.1 to 0.9 across show
    // the middle 80 percent of its width.
    background->uvRect = Rect::Between(_gameRect->anchorMin, _gameRect->anchorMax);
    return background;
}

Handle<RawImage> UIManager::GetBackgroundFromPool() {
    if (poolOverlayBackgrounds.empty()) return CreateBackground(UI_LAYER_NORMAL);
    // The caller now owns it, until DropBackground brings it back when its frame is emptied.
    const Handle<RawImage> background = poolOverlayBackgrounds.front();
    poolOverlayBackgrounds.pop_front();
    return background;
}

void UIManager::StoreBackgroundToPool(Handle<RawImage> background, int layer) {
    background->object->SetActive(false);
    // Moves it out of the screen it served, so that it outlives that screen.
    background->object->SetParent(_UILayers.at(layer), Object::Keep::Local);
    poolOverlayBackgrounds.push_back(background);
}

void UIManager::PreloadUI(const std::string& path, bool createInstance) {
    std::shared_ptr<UICachedUnit>& cached = cachedUIData[path];
    // A path that is already cached keeps its unit, so repeated calls start no second request.
    if (!cached) cached = std::make_shared<UICachedUnit>(UICachedUnit{path, ResourceRequest(GetUIPath(path)), {}, {}});
    if (createInstance && !cached->instanceUI) StartRoutine(InstancetiateUI(cached, UI_LAYER_NORMAL));
}

// Takes its own share of the unit, which therefore survives these waits even if the cache drops
// it. The instance is entered only after a further frame; until then GetLoadedUI doesn't see it,
// and a show may make its own, in which case this one is discarded.
Routine UIManager::InstancetiateUI(std::shared_ptr<UICachedUnit> cached, int layer) {
    while (cached->resourceRequest && !cached->resourceRequest->IsDone()) co_await NextFrame();
    const Handle<Object> screen = Instantiate(*cached, layer)->object;
    screen->SetActive(false);
    co_await NextFrame();
    if (cached->instanceUI) {
        screen->Destroy(); // a show, or another preload, came first
    } else {
        cached->instanceUI = screen;
    }
}

bool UIManager::IsUILoaded(const std::string& path, bool creatInstance) const {
    // Without `creatInstance`, a path counts as soon as it has a cache entry, even while its
    // request is still running.
    return cachedUIData.contains(path) && (!creatInstance || GetLoadedUI(path));
}

Handle<Object> UIManager::GetLoadedUI(const std::string& path) const {
    const auto found = cachedUIData.find(path);
    return found == cachedUIData.end() ? nullptr : found->second->instanceUI;
}

bool UIManager::CheckAndLoadUI(const std::string& path, bool loadIfNotExist) {
    if (GetLoadedUI(path)) return true;
    // The answer is false even when this starts the load; the caller asks again later.
    if (loadIfNotExist) PreloadUI(path, true);
    return false;
}

Routine UIManager::CleanCachedUIInstances(std::vector<std::string> uiPaths) {
    for (const std::string& path : uiPaths) {
        if (const Handle<Object> screen = GetLoadedUI(path)) {
            ReleaseUI(screen->Get<UIController>(), true);
            co_await NextFrame();
        }
        // Looked up again after the wait. This catches an object without a UIController, which
        // ReleaseUI ignores as null, and an instance made during that frame.
        if (const Handle<Object> screen = GetLoadedUI(path)) screen->Destroy();
        cachedUIData.erase(path);
    }
    cachedUIData.clear();
    Resources::UnloadUnused();
}

bool UIManager::IsVisible(Handle<UIController> controller) const {
    return controller && IsOnTopmostLayer(*controller) && VisibleUIs[controller->UILayer()]->EntryOf(controller);
}

bool UIManager::IsVisibleOnTop(Handle<UIController> controller) const {
    return controller && IsOnTopmostLayer(*controller) && IsActiveOnTop(controller);
}

bool UIManager::IsActive(Handle<UIController> controller) const {
    // False for a covered screen, whose entry is in a lower frame. The controller must not be null
    // here, unlike in IsVisible.
    return controller->object->IsActive() && VisibleUIs[controller->UILayer()]->EntryOf(controller);
}

bool UIManager::IsActiveOnTop(Handle<UIController> controller) const {
    return VisibleUIs[controller->UILayer()]->Topmost() == controller;
}

bool UIManager::IsOnTopmostLayer(const UIController& controller) const {
    // Runs from the last layer down to 0; the test comes before the decrement, so the unsigned
    // index can't wrap. Layers that are switched off or hold no screen are passed over: with
    // screens on 0 and 2, only those on 2 qualify, unless layer 2 is off, and then those on 0 do.
    for (std::size_t layer = VisibleUIs.size(); layer-- > 0;) {
        if (_UILayers[layer]->IsActive() && !VisibleUIs[layer]->ActiveControllers.empty()) {
            return controller.object->Parent() == _UILayers[layer];
        }
    }
    return false;
}

Rect UIManager::GetScreenRect(const RectTransform& rectTransform, bool screenOverlay) const {
    const Rect world = rectTransform.WorldRect();
    // Otherwise the two opposite corners are projected through the UI camera.
    if (screenOverlay) return world;
    return Rect::Between(_cameraUI->WorldToScreenPoint({world.Min(), 0}),
                         _cameraUI->WorldToScreenPoint({world.Max(), 0}));
}

} // namespace Common::UI
