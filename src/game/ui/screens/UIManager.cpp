/*
 * Moves screens through per-layer stacks of frames. VisibleUIs holds the top frame of each layer,
 * and HiddenData links it to the one it covers. A show by name takes the instance from
 * cachedUIData or makes it, may push a new frame, and then activates and starts the screen; a
 * release takes it out and, when the top frame is left empty, enables the screens underneath.
 * OnCreate must come first, since it makes one frame for each layer. Hooks and listeners run in
 * the middle of these steps and may show or release screens themselves, so the loops that call
 * them walk copies.
 */
#include "game/ui/screens/UIManager.h"

#include <utility>

#include "engine/services/Input.h"

namespace Common::UI {

const Registered<UIManager> registered;

void UIManager::Describe(TypeInfo<UIManager>& type) {
    type.Field("_baseUIPath", &UIManager::_baseUIPath);
    type.Field("_cameraUI", &UIManager::_cameraUI);
    type.Field("_eventSystem", &UIManager::_eventSystem);
    type.Field("_UILayers", &UIManager::_UILayers);
    type.Field("_gameRect", &UIManager::_gameRect);
    type.Field("_leftSafeRect", &UIManager::_leftSafeRect);
    type.Field("_rightSafeRect", &UIManager::_rightSafeRect);
    type.Field("_topSafeRect", &UIManager::_topSafeRect);
    type.Field("_bottomSafeRect", &UIManager::_bottomSafeRect);
    type.Field("_UnlitTextureColorMaterial", &UIManager::_UnlitTextureColorMaterial);
    type.Templates([](const UIManager& self) {
        std::vector<std::string> paths;
        for (const std::string& name : ScreenClasses()) paths.push_back(self.GetUIPath(name));
        return paths;
    });
}

std::vector<std::string>& UIManager::ScreenClasses() {
    // Local to the function, and so built on the first call, because the screenListed initialisers
    // of other source files may add names before this file's globals exist.
    static std::vector<std::string> names;
    return names;
}

std::string UIManager::GetUIPath(const std::string& name) const {
    return fmt::format("{0}/{1}", _baseUIPath, name);
}

void UIManager::ShowUIOnTop(Handle<UIController> instanceUI, bool overlap, int layer) {
    if (overlap) {
        HideTopFrame(layer, instanceUI);
        PushFrame(layer);
    }
    ShowUI(instanceUI, !overlap, layer);
}

void UIManager::ShowUI(Handle<UIController> instanceUI, bool showTop, int layer) {
    Object& screen = *instanceUI->object;
    if (screen.Parent() != _UILayers.at(layer)) {
        FitToLayer(screen, layer);
        screen.SetLocalScale(Vec3{1});
    }
    if (showTop) screen.MakeLastSibling();
    Append(std::make_shared<ActiveControllerData>(instanceUI), layer);
    // Append has already called UIActive, so a screen is active by the time it starts.
    instanceUI->UIStart();
}

void UIManager::ReleaseUI(Handle<UIController> controller, bool destroy) {
    if (!controller) return;
    const int layer = controller->UILayer();
    const Frame frame = FrameOf(controller, layer);
    // A screen in no frame, such as a preloaded one or one released earlier without `destroy`, has
    // no life cycle to end.
    if (!frame) {
        if (destroy) controller->object->DestroyNow();
        return;
    }

    const Entry entry = TakeEntry(*frame, controller, layer);
    // Must come before the screen is destroyed: the background is its child and would go with it
    // instead of returning to the pool.
    if (frame->ActiveControllers.empty()) DropBackground(*frame);
    if (destroy) {
        DestroyScreen(*controller);
    } else {
        controller->object->SetActive(false);
        controller->UIRemoved();
        entry->ActiveUI(); // a screen that was released while covered must not come back unseen
    }

    // Only an emptied top frame uncovers the one below. With nothing below, the empty frame stays,
    // so that VisibleUIs never holds null. The comparison also fails when a removal hook has
    // pushed another frame meanwhile.
    if (frame != VisibleUIs[layer] || !frame->ActiveControllers.empty() || !frame->HiddenData) return;
    VisibleUIs[layer] = frame->HiddenData;
    for (const Entry& uncovered : std::vector(VisibleUIs[layer]->ActiveControllers)) {
        if (uncovered->Controller && uncovered->Controller->object->IsActive()) EnableUI(*uncovered, layer);
    }
}

void UIManager::ReleaseAllUIInstances(int layer) {
    for (Frame frame = VisibleUIs.at(layer); frame; frame = frame->HiddenData) {
        DropBackground(*frame);
        // The list is emptied before the first screen goes, so a hook that releases another screen
        // can't change what is being walked.
        for (const Entry& entry : std::exchange(frame->ActiveControllers, {})) {
            if (entry->Controller) DestroyScreen(*entry->Controller);
        }
    }
    VisibleUIs[layer] = std::make_shared<UIVisibleData>();
    Resources::UnloadUnused();
}

void UIManager::OnCreate() {
    // A second manager, say from a newly loaded scene, removes itself. Its _isInitialized stays
    // false, which keeps its OnDestroy from clearing the first one's instance.
    if (instance && instance.Get() != this) {
        object->Destroy();
        return;
    }
    object->KeepAcrossScenes();
    instance = this;
    _isInitialized = true;
    // Generated one by one, since a plain fill would make all layers share a single frame.
    std::generate_n(std::back_inserter(VisibleUIs), _UILayers.size(), std::make_shared<UIVisibleData>);

    for (int layer = 0; layer < std::ssize(_UILayers); ++layer) {
        for (const Handle<Object>& child : _UILayers[layer]->Children()) {
            // Adopts screens that were placed in the layer beforehand. They already have the right
            // parent and aren't moved to the end, so their layout and order stay as they were.
            if (const auto screen = child->Get<UIController>(); screen && child->IsActive())
                ShowUI(screen, false, layer);
        }
    }
}

void UIManager::OnUpdate() {
    for (const Frame& frame : VisibleUIs) {
        // Covered frames get no refresh. An earlier refresh in this pass may destroy a later
        // screen, which is why RefreshUI checks the controller again.
        const std::vector<Entry> entries = frame->ActiveControllers;
        std::for_each(entries.rbegin(), entries.rend(), [](const Entry& entry) { RefreshUI(*entry); });
    }
    if (!Input::BackPressed()) return;
    // Searched from the highest layer down, and only the first screen found gets the back press.
    const auto top = std::find_if(VisibleUIs.rbegin(), VisibleUIs.rend(), std::mem_fn(&UIVisibleData::Topmost));
    if (top != VisibleUIs.rend()) (*top)->Topmost()->Back();
}

void UIManager::OnDestroy() {
    if (!_isInitialized) return;
    try {
        ReleaseAllUIInstances(UI_LAYER_NORMAL);
    } catch (const std::exception& failure) {
        // Logged and not passed on, so that the instance is still cleared and a later manager can
        // take its place.
        Log::Error("Destroy UIManager with exception: {0}\n{1}", failure.what(), StackTraceOf(failure));
    }
    instance = nullptr;
}

Handle<UIController> UIManager::ShowByName(const std::string& path, bool overlap, int layer,
                                           Handle<RawImage> background, const ScreenCallback& onShown) {
    if (!cachedUIData.contains(path)) {
        const UICachedUnit unit{path, std::nullopt, {}, Resources::Load(GetUIPath(path))};
        cachedUIData.emplace(path, std::make_shared<UICachedUnit>(unit));
    }
    // A copy of the pointer, as a hook called below may destroy the screen and so erase the cache
    // entry.
    const std::shared_ptr<UICachedUnit> cached = cachedUIData[path];
    Handle<UIController> screen = cached->instanceUI ? cached->instanceUI->Require<UIController>() : nullptr;
    if (overlap) HideTopFrame(layer, screen);

    Entry entry;
    if (!screen) {
        screen = Instantiate(*cached, layer);
        cached->instanceUI = screen->object;
    } else if (const Frame frame = FrameOf(screen, layer)) {
        // A screen already on this layer keeps its entry and only moves to the top frame; it gets
        // no second UIStart.
        entry = TakeEntry(*frame, screen, layer);
    }

    // After TakeEntry, so that a frame just emptied isn't buried. If A is alone in its frame and
    // is shown again with `overlap`, PushFrame skips that frame and covers the next one down.
    if (overlap) PushFrame(layer);
    if (overlap && background) {
        background->object->SetParent(screen->object, Object::Keep::Local);
        background->object->SetSiblingIndex(0);
        background->object->SetActive(true);
        VisibleUIs[layer]->Background = background;
    }
    if (screen->object->Parent() != _UILayers[layer]) FitToLayer(*screen->object, layer);
    screen->object->MakeLastSibling();

    Append(entry ? entry : std::make_shared<ActiveControllerData>(screen), layer);
    if (onShown) onShown(*screen);
    if (!entry) screen->UIStart();
    return screen;
}

Handle<UIController> UIManager::Instantiate(UICachedUnit& cached, int layer) {
    if (!cached.asset) cached.asset = Resources::Load(GetUIPath(cached.templateName));
    // Made under its layer, so that its components see their final sizes from the start.
    const Handle<Object> screen = cached.asset->Instantiate(_UILayers.at(layer));
    FitToLayer(*screen, layer);
    return screen->Require<UIController>();
}

void UIManager::FitToLayer(Object& screen, int layer) const {
    screen.SetParent(_UILayers.at(layer), Object::Keep::Local);
    screen.Require<RectTransform>()->Stretch();
    Canvas& canvas = *screen.Require<Canvas>();
    canvas.renderMode = Canvas::RenderMode::Camera;
    canvas.camera = _cameraUI;
    canvas.planeDistance = 0;
}

void UIManager::Append(const Entry& entry, int layer) {
    // Listed before it is activated, so that a hook that releases the screen at once finds it in
    // its frame.
    VisibleUIs.at(layer)->ActiveControllers.push_back(entry);
    entry->Controller->object->SetActive(true);
    EnableUI(*entry, layer);
}

void UIManager::HideTopFrame(int layer, Handle<UIController> except) {
    for (const Entry& entry : std::vector(VisibleUIs.at(layer)->ActiveControllers)) {
        // The excepted screen is the one about to be shown; as it stays active, UIActive won't run
        // its hook again.
        if (entry->Controller && entry->Controller != except) DisableUI(*entry);
    }
}

void UIManager::PushFrame(int layer) {
    Frame covered = VisibleUIs.at(layer);
    for (; covered && covered->ActiveControllers.empty(); covered = covered->HiddenData) DropBackground(*covered);
    VisibleUIs[layer] = std::make_shared<UIVisibleData>();
    VisibleUIs[layer]->HiddenData = covered;
}

UIManager::Frame UIManager::FrameOf(Handle<UIController> controller, int layer) const {
    Frame frame = VisibleUIs.at(layer);
    while (frame && !frame->EntryOf(controller)) frame = frame->HiddenData;
    return frame;
}

UIManager::Entry UIManager::TakeEntry(UIVisibleData& frame, Handle<UIController> controller, int layer) {
    Entry entry = frame.EntryOf(controller);
    std::erase(frame.ActiveControllers, entry);
    if (!frame.ActiveControllers.empty()) return entry;
    // Unlinks a covered frame: with C over B over A, emptying B leaves C over A. A top frame has
    // nothing above it and stays for the caller to handle. The caller must hold a pointer to the
    // frame, since the link cut here may be the last other one.
    for (Frame above = VisibleUIs[layer]; above; above = above->HiddenData) {
        if (above->HiddenData.get() != &frame) continue;
        DropBackground(frame);
        above->HiddenData = frame.HiddenData;
    }
    return entry;
}

void UIManager::DropBackground(UIVisibleData& frame) {
    // The exchange clears the frame's handle, so a second call can't put the same background into
    // the pool twice.
    if (frame.Background) StoreBackgroundToPool(std::exchange(frame.Background, {}), UI_LAYER_NORMAL);
}

void UIManager::DestroyScreen(UIController& screen) {
    // Copied first, because `screen` can't be used once its object is destroyed.
    const Handle<Object> screenObject = screen.object;
    screen.UIRemoved();
    std::erase_if(cachedUIData, [&](const auto& named) { return named.second->instanceUI == screenObject; });
    screenObject->DestroyNow();
}

void UIManager::EnableUI(ActiveControllerData& activeData, int layer) {
    activeData.Controller->UIActive(layer);
    activeData.ActiveUI();
}

void UIManager::DisableUI(ActiveControllerData& activeData) {
    activeData.DisableUI();
    activeData.Controller->UIDeactive();
}

void UIManager::RefreshUI(const ActiveControllerData& activeData) {
    if (activeData.Controller) activeData.Controller->UIRefresh();
}

} // namespace Common::UI
