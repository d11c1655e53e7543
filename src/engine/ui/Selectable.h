#pragma once

#include "engine/ui/Graphic.h"
#include "engine/ui/Pointer.h"

namespace engine {

/// The base of the controls: whether one may be used, and whether it is being pressed.
class Selectable : public Behaviour, public PressHandler {
public:
    static void Describe(TypeInfo<Selectable>& type);

    /// Running, interactable, and locked by no canvas group.
    bool IsInteractable() const;
    /// `targetGraphic`, or else the graphic on the control's own object.
    Handle<Graphic> TargetGraphic() const { return targetGraphic ? targetGraphic : object->Get<Graphic>(); }

    void OnPointerDown(const PointerEvent& /*pointer*/) override { pressed = IsInteractable(); }
    void OnPointerEnter(const PointerEvent& /*pointer*/) override { pressed = IsInteractable(); }
    void OnPointerUp(const PointerEvent& /*pointer*/) override { pressed = false; }
    void OnPointerExit(const PointerEvent& /*pointer*/) override { pressed = false; }

    bool interactable = true;
    Handle<Graphic> targetGraphic;

protected:
    bool IsPressed() const { return pressed; }
    void OnDisable() override { pressed = false; }

private:
    bool pressed = false;
};

} // namespace engine
