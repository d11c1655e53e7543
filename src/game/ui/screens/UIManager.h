#pragma once

#include <functional>
#include <list>
#include <map>
#include <string>
#include <vector>

#include "engine/ui/EventSystem.h"
#include "game/ui/screens/UIVisibleData.h"

namespace Common::UI {

/// Shows and releases screens by name. Each layer holds a stack of frames; a screen joins the top frame, or covers it
/// with a new one. Each name has at most one instance. The first manager outlives every scene.
class UIManager final : public Behaviour {
public:
    static constexpr int UI_LAYER_NORMAL = 0;

    static void Describe(TypeInfo<UIManager>& type);
    static Handle<UIManager> Instance() { return instance; }

    const std::string& BaseUIPath() const { return _baseUIPath; }
    std::string GetUIPath(const std::string& name) const;
    Handle<Camera> CameraUI() const { return _cameraUI; }
    Handle<engine::EventSystem> EventSystem() const { return _eventSystem; }
    const std::vector<Handle<Object>>& UILayers() const { return _UILayers; }
    Handle<RectTransform> GameRect() const { return _gameRect; }
    Handle<RectTransform> LeftSafeRect() const { return _leftSafeRect; }
    Handle<RectTransform> RightSafeRect() const { return _rightSafeRect; }
    Handle<RectTransform> TopSafeRect() const { return _topSafeRect; }
    Handle<RectTransform> BottomSafeRect() const { return _bottomSafeRect; }
    const MaterialRef& UnlitTextureColorMaterial() const { return _UnlitTextureColorMaterial; }

    // Showing and releasing. With `overlap` the screen covers, and so hides, those that are shown on its layer.

    /// Shows the screen whose template is named after its class: "<base folder>/<class>".
    template <class T>
    Handle<T> ShowScreen(bool overlap, int layer) {
        static_cast<void>(screenListed<T>);
        return ShowUIOnTop<T>(PlainName(typeid(T)), overlap, layer);
    }
    template <class T>
    Handle<T> ShowScreen(int layer) {
        return ShowScreen<T>(false, layer);
    }
    template <class T>
    Handle<T> ShowUIOnTop(const std::string& path, bool overlap, int layer) {
        return Select<T>(*ShowByName(path, overlap, layer)->object);
    }
    template <class T>
    Handle<T> ShowUIOnTop(const std::string& path, int layer) {
        return ShowUIOnTop<T>(path, false, layer);
    }
    void ShowUIOnTop(Handle<UIController> instanceUI, bool overlap, int layer);
    void ShowUIOnTop(Handle<UIController> instanceUI, int layer) { ShowUIOnTop(instanceUI, false, layer); }
    void ShowUI(Handle<UIController> instanceUI, bool showTop, int layer);
    /// Without `destroy` the screen is only deactivated, and the next show of its name uses it again.
    void ReleaseUI(Handle<UIController> controller, bool destroy);
    void ReleaseAllUIInstances(int layer);

    /// The switch for all UI input.
    void SetUIInteractable(bool active) { _eventSystem->object->SetActive(active); }
    bool IsUIInteractable() const { return _eventSystem->object->IsActive(); }

    // Frozen pictures of the game

    /// At the end of the frame, shows the screen over a picture of what it covers.
    template <class T>
    void ShowUIWithOverlayBackgroundAsync(const std::string& path, std::function<void(Handle<T>)> onInstanceCreated) {
        ShowOverBackground(path, [onInstanceCreated](UIController& screen) {
            if (onInstanceCreated) onInstanceCreated(Select<T>(*screen.object));
        });
    }
    /// At the end of the frame, draws the game and the layers up to `layer` into the texture.
    Routine CaptureUIScreen(TextureRef overlayTexture, int layer);
    void InitPoolBackgrounds(int count);
    Handle<RawImage> CreateBackground(int layer);
    Handle<RawImage> GetBackgroundFromPool();
    void StoreBackgroundToPool(Handle<RawImage> background, int layer);

    // The cache

    void PreloadUI(const std::string& path, bool createInstance);
    bool IsUILoaded(const std::string& path, bool creatInstance) const;
    Handle<Object> GetLoadedUI(const std::string& path) const;
    bool CheckAndLoadUI(const std::string& path, bool loadIfNotExist);
    Routine CleanCachedUIInstances(std::vector<std::string> uiPaths);

    // Queries

    /// In the top frame of the highest layer that shows anything.
    bool IsVisible(Handle<UIController> controller) const;
    bool IsVisibleOnTop(Handle<UIController> controller) const;
    /// In the top frame of its own layer.
    bool IsActive(Handle<UIController> controller) const;
    bool IsActiveOnTop(Handle<UIController> controller) const;

    void ChangeTypeCameraUI(ClearFlags clearFlags) { _cameraUI->clearFlags = clearFlags; }
    Rect GetScreenRect(const RectTransform& rectTransform, bool screenOverlay) const;

private:
    using Entry = UIVisibleData::Entry;
    using Frame = std::shared_ptr<UIVisibleData>;
    using ScreenCallback = std::function<void(UIController&)>;

    void OnCreate() override;
    void OnUpdate() override;
    void OnDestroy() override;

    /// `onShown` runs before the screen's start notification.
    Handle<UIController> ShowByName(const std::string& path, bool overlap, int layer, Handle<RawImage> background = {},
                                    const ScreenCallback& onShown = {});
    Handle<UIController> Instantiate(UICachedUnit& cached, int layer);
    void FitToLayer(Object& screen, int layer) const;
    void Append(const Entry& entry, int layer);
    void HideTopFrame(int layer, Handle<UIController> except);
    void PushFrame(int layer);
    /// The frame that holds the screen; null when none does.
    Frame FrameOf(Handle<UIController> controller, int layer) const;
    /// Takes the screen out of its frame, and a covered frame that is left empty out of the stack.
    Entry TakeEntry(UIVisibleData& frame, Handle<UIController> controller, int layer);
    void DropBackground(UIVisibleData& frame);
    void DestroyScreen(UIController& screen);

    static void EnableUI(ActiveControllerData& activeData, int layer);
    static void DisableUI(ActiveControllerData& activeData);
    static void RefreshUI(const ActiveControllerData& activeData);

    void ShowOverBackground(const std::string& path, ScreenCallback onShown);
    Routine CaptureOverlayBG(Handle<RawImage> background, TextureRef texture, std::function<void()> callback,
                             int layer);
    Routine InstancetiateUI(std::shared_ptr<UICachedUnit> cached, int layer);
    bool IsOnTopmostLayer(const UIController& controller) const;

    /// The classes of the screens that ShowScreen can show, whose templates the content check loads.
    static std::vector<std::string>& ScreenClasses();
    template <class T>
    static inline const bool screenListed = (ScreenClasses().push_back(PlainName(typeid(T))), true);

    static inline Handle<UIManager> instance;

    bool _isInitialized = false;
    std::string _baseUIPath;
    Handle<Camera> _cameraUI;
    Handle<engine::EventSystem> _eventSystem;
    std::vector<Handle<Object>> _UILayers;
    Handle<RectTransform> _gameRect, _leftSafeRect, _rightSafeRect, _topSafeRect, _bottomSafeRect;
    std::map<std::string, std::shared_ptr<UICachedUnit>> cachedUIData;
    MaterialRef _UnlitTextureColorMaterial;
    std::list<Handle<RawImage>> poolOverlayBackgrounds;
    std::vector<Frame> VisibleUIs; ///< each layer's top frame
};

} // namespace Common::UI
