/*
 * Shrinks a button while it is pressed and tweens it back afterwards. Scale and raycast padding
 * are both derived from the originals, so repeated presses do not add up.
 */
#include "game/ui/widgets/PressScaleButton.h"

const Registered<PressScaleButton> registered;

void PressScaleButton::OnPointerDown(const PointerEvent& /*pointer*/) {
    if (!_selectable->IsInteractable()) return;
    _pressed = true;
    if (const Handle<Graphic> graphic = TargetGraphic()) {
        // Widens the raycast area on all sides so that a finger near the edge stays on the
        // shrunken button. If SCALE_DOWN were 0.9, a graphic 100 wide would gain 10 on each side.
        const Vec2 growth = graphic->Area().Size() * (1 - SCALE_DOWN);
        graphic->raycastPadding -= Vec4{growth, growth};
    }
    ScaleTo(SCALE_DOWN);
}

void PressScaleButton::OnPointerClick(const PointerEvent& /*pointer*/) {
    if (!_selectable->IsInteractable()) return;
    _pressed = false;
    ScaleTo(1);
}

void PressScaleButton::OnCreate() {
    UpdateOriginalScale();
    _selectable = object->Require<Selectable>();
    if (const Handle<Graphic> graphic = _selectable->TargetGraphic()) _originalPadding = graphic->raycastPadding;
}

void PressScaleButton::OnEnable() {
    if (_pressed) LetGo(); // it was hidden under the finger, and so never heard of the release
    object->SetLocalScale(_originalScale);
}

void PressScaleButton::LetGo() {
    // After a click _pressed is already false, so no second tween starts, but the padding is still
    // restored.
    if (std::exchange(_pressed, false)) ScaleTo(1);
    if (const Handle<Graphic> graphic = TargetGraphic()) graphic->raycastPadding = _originalPadding;
}

void PressScaleButton::ScaleTo(float factor) {
    // Ends the earlier tween, which would otherwise pull the scale toward its own goal.
    scaling.Kill();
    scaling = Tween(*this).InRealTime().Append(Tween::ScaleTo(object, _originalScale * factor, DURATION));
}

Handle<Graphic> PressScaleButton::TargetGraphic() const {
    const Handle<Graphic> graphic = _selectable->TargetGraphic();
    if (!graphic) Log::Warning("{} does not have graphic!", object->name);
    return graphic;
}
