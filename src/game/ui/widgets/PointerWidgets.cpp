/*
 * Turns pointer events into reports of clicked links and released sliders, and lets a graphic
 * leave a hole in the area it catches.
 */
#include "game/ui/widgets/PointerWidgets.h"

#include "engine/ui/Slider.h"

const Registered<RichTextHyperLink, SliderDrag, UIGraphicsRaycastEmpty, UIGraphicsRaycastClipRect> registered;

void RichTextHyperLink::OnPointerClick(const PointerEvent& pointer) {
    if (const std::optional<std::string> link = _text->LinkAt(pointer.position)) _onHrefClick(*link, pointer);
}

void RichTextHyperLink::OnCreate() {
    _text = object->Require<Text>();
    // A text that is no raycast target would not receive the clicks.
    _text->raycastTarget = true;
}

void SliderDrag::Describe(TypeInfo<SliderDrag>& type) {
    type.Field("EndDrag", &SliderDrag::EndDrag);
}

float SliderDrag::SliderValue() const {
    return object->Require<Slider>()->Value();
}

void UIGraphicsRaycastClipRect::Describe(TypeInfo<UIGraphicsRaycastClipRect>& type) {
    type.Inherit<Graphic>();
    type.Field("m_clipRect", &UIGraphicsRaycastClipRect::m_clipRect);
}

bool UIGraphicsRaycastClipRect::Catches(Vec2 worldPoint) const {
    // Inside the rectangle the graphic does not catch the pointer; with no rectangle set, its
    // whole area does.
    return Graphic::Catches(worldPoint) && !(m_clipRect && m_clipRect->WorldRect().Contains(worldPoint));
}
