/*
 * Turns pointer positions into a value, and the value into handle and fill anchors. A press or
 * drag goes through FractionAt and SetValue; OnLateUpdate then reads the value back through
 * Fraction and writes only anchors or a fill amount, so the handle moves when the layout next
 * follows its anchors. Subclasses supply the range and the handle's share of the track.
 */
#include "engine/ui/Slider.h"

#include "engine/scene/TypeInfo.h"
#include "engine/ui/Image.h"

namespace engine {

const Registered<Slider, Scrollbar> registered;

void TrackControl::Describe(TypeInfo<TrackControl>& type) {
    type.Inherit<Selectable>();
    type.Field("value", &TrackControl::value);
    type.Field("onValueChanged", &TrackControl::onValueChanged);
    type.Field("handle", &TrackControl::handle);
    type.Field("vertical", &TrackControl::vertical);
}

void TrackControl::SetValue(float newValue) {
    const float before = value;
    SetValueWithoutNotify(newValue);
    // Compared after clamping, so pushing past an end raises nothing.
    if (value != before) onValueChanged(value);
}

void TrackControl::OnPointerDown(const PointerEvent& pointer) {
    Selectable::OnPointerDown(pointer);
    const bool onHandle = handle && handle->ScreenRect().Contains(pointer.position);
    // Keeps a grabbed handle from jumping to centre itself under the pointer; a press elsewhere on
    // the track moves it there at once.
    grabOffset = onHandle ? Fraction() - FractionAt(pointer.position) : 0;
    if (!onHandle) OnDrag(pointer);
}

void TrackControl::OnDrag(const PointerEvent& pointer) {
    if (IsInteractable()) SetValue(Lerp(Range().x, Range().y, FractionAt(pointer.position) + grabOffset));
}

float TrackControl::Fraction() const {
    const Vec2 range = Range();
    return range.y > range.x ? Clamp01((value - range.x) / (range.y - range.x)) : 0;
}

void TrackControl::OnLateUpdate() {
    if (!handle) return;
    const float start = Fraction() * (1 - HandleSpan());
    handle->anchorMin[Along()] = start;
    handle->anchorMax[Along()] = start + HandleSpan();
}

float TrackControl::FractionAt(Vec2 screenPoint) const {
    const RectTransform& track = *(handle ? handle->object->Parent() : object)->GetInParents<RectTransform>();
    const Rect area = track.GetRect();
    const float length = area.Size()[Along()];
    const float travel = length * (1 - HandleSpan());
    // A handle as long as its track cannot move, so the present fraction stands.
    if (travel <= 0) return Fraction();
    // A track of 200 and a span of 0.2 leave 160 of travel; a point 100 along gives (100 - 20) /
    // 160 = 0.5.
    return ((track.ScreenToLocal(screenPoint) - area.Min())[Along()] - length * HandleSpan() / 2) / travel;
}

void Slider::Describe(TypeInfo<Slider>& type) {
    type.Inherit<TrackControl>();
    type.Field("minValue", &Slider::minValue);
    type.Field("maxValue", &Slider::maxValue);
    type.Field("fill", &Slider::fill);
}

void Slider::OnLateUpdate() {
    TrackControl::OnLateUpdate();
    if (!fill) return;
    if (const auto image = fill->object->Get<Image>(); image && image->type == Image::Kind::Filled) {
        image->fillAmount = Fraction();
    } else {
        fill->anchorMin[Along()] = 0;
        fill->anchorMax[Along()] = Fraction();
    }
}

void Scrollbar::Describe(TypeInfo<Scrollbar>& type) {
    type.Inherit<TrackControl>();
    type.Field("size", &Scrollbar::size);
}

} // namespace engine
