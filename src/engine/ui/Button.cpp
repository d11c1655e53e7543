/*
 * Turns clicks into onClick while the button is interactable, and works out its look afresh from
 * the pressed and interactable states on every late update and once more when it is disabled.
 */
#include "engine/ui/Button.h"

#include "engine/scene/TypeInfo.h"
#include "engine/ui/Image.h"

namespace engine {

const Registered<Button> registered;

void Button::Describe(TypeInfo<Button>& type) {
    type.Inherit<Selectable>();
    type.Field("onClick", &Button::onClick);
    type.Field("pressedSprite", &Button::pressedSprite);
    type.Field("pressedColor", &Button::pressedColor);
    type.Field("disabledColor", &Button::disabledColor);
    type.Field("pressedContent", &Button::pressedContent);
    type.Field("pressedOffset", &Button::pressedOffset);
}

void Button::OnPointerClick(const PointerEvent& /*pointer*/) {
    if (IsInteractable()) onClick();
}

void Button::OnDisable() {
    Selectable::OnDisable();
    ShowState();
}

void Button::ShowState() {
    if (const Handle<Graphic> graphic = TargetGraphic()) {
        const Color usable = IsPressed() ? pressedColor : Color{};
        graphic->tint = interactable ? usable : disabledColor;
        if (const auto image = graphic.As<Image>()) image->overrideSprite = IsPressed() ? pressedSprite : nullptr;
    }
    // The offset is relative, so sunk remembers whether it is applied: it is added once on the
    // press and taken off once on release, wherever the content has moved meanwhile.
    if (pressedContent && sunk != IsPressed()) {
        sunk = IsPressed();
        pressedContent->SetLocalPosition(pressedContent->LocalPosition() +
                                         Vec3{sunk ? pressedOffset : -pressedOffset, 0});
    }
}

} // namespace engine
