/*
 * Decides whether a control may be used: one enabled, non-interactable canvas group on its own
 * object or at any level above locks it, whatever the control's own flag says.
 */
#include "engine/ui/Selectable.h"

#include "engine/scene/TypeInfo.h"
#include "engine/ui/Canvas.h"

namespace engine {

void Selectable::Describe(TypeInfo<Selectable>& type) {
    type.Field("interactable", &Selectable::interactable);
    type.Field("targetGraphic", &Selectable::targetGraphic);
}

bool Selectable::IsInteractable() const {
    for (Handle<Object> each = object; each; each = each->Parent()) {
        const Handle<CanvasGroup> group = each->Get<CanvasGroup>();
        if (group && group->enabled && !group->interactable) return false;
    }
    return interactable && IsRunning();
}

} // namespace engine
