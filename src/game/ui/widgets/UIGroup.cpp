/*
 * Shows and hides a panel through a canvas group, which is added the first time an active panel
 * without one is switched off.
 */
#include "game/ui/widgets/UIGroup.h"

#include "game/core/Extension.h"

const Registered<UIGroup> registered;

void UIGroup::Describe(TypeInfo<UIGroup>& type) {
    type.Field("canvasGroup", &UIGroup::canvasGroup);
    type.Operation("Switch", &UIGroup::Switch);
}

void UIGroup::Switch(bool active) {
    if (active) {
        object->SetActive(true);
    } else if (object->IsActiveSelf() && !canvasGroup) {
        canvasGroup = Extension::GetOrAddComponent<CanvasGroup>(*this);
    }
    // Still null for a panel that has never needed hiding.
    if (canvasGroup) canvasGroup->SetShown(active);
    enabled = active;
    OnSwitch(active);
}

void UIGroup::UpdateSceneStatus(bool visible) {
    _isVisible = _isCurrentScene = visible;
    if (visible) OnVisible();
}
