/*
 * Hides a shown screen and brings it back through its canvas group and raycaster, and finds the
 * entries and the top screen of one frame.
 */
#include "game/ui/screens/UIVisibleData.h"

#include "game/core/Extension.h"

namespace Common::UI {

void ActiveControllerData::DisableUI() {
    if (!HiddenCanvas) HiddenCanvas = Extension::GetOrAddComponent<CanvasGroup>(*Controller);
    HiddenCanvas->SetShown(false);
    if (!Raycaster) Raycaster = Controller->object->Require<GraphicRaycaster>();
    Raycaster->enabled = false;
}

void ActiveControllerData::ActiveUI() {
    // A set HiddenCanvas is the mark of a hidden screen, so calling this on a visible one leaves
    // its raycaster as it was.
    if (!HiddenCanvas) return;
    HiddenCanvas->SetShown(true);
    HiddenCanvas = nullptr;
    Raycaster->enabled = true;
}

UIVisibleData::Entry UIVisibleData::EntryOf(Handle<UIController> controller) const {
    const auto found = std::ranges::find(ActiveControllers, controller, &ActiveControllerData::Controller);
    return found == ActiveControllers.end() ? nullptr : *found;
}

Handle<UIController> UIVisibleData::Topmost() const {
    return ActiveControllers.empty() ? nullptr : ActiveControllers.back()->Controller;
}

} // namespace Common::UI
