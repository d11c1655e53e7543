// The screen manager's records of what is shown.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "game/ui/screens/UIController.h"

namespace Common::UI {

/// One shown screen.
struct ActiveControllerData {
    /// Hides the screen while its frame is covered.
    void DisableUI();
    void ActiveUI();

    Handle<UIController> Controller;
    Handle<CanvasGroup> HiddenCanvas = {}; ///< empty unless hidden
    Handle<GraphicRaycaster> Raycaster = {};
};

/// A frame: the screens of a layer that are shown together, and the frame that they cover.
struct UIVisibleData {
    /// Shared, since a screen's hook may release it while its entry is being worked on.
    using Entry = std::shared_ptr<ActiveControllerData>;

    /// Null when the screen is not in this frame.
    Entry EntryOf(Handle<UIController> controller) const;
    Handle<UIController> Topmost() const;

    std::vector<Entry> ActiveControllers; ///< the last is on top
    std::shared_ptr<UIVisibleData> HiddenData;
    Handle<RawImage> Background;
};

/// What is known of one screen name.
struct UICachedUnit {
    std::string templateName;
    std::optional<ResourceRequest> resourceRequest;
    Handle<Object> instanceUI;
    Handle<Object> asset;
};

} // namespace Common::UI
