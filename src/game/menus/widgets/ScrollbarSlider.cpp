/*
 * Turns a change of either control into a move of the other, by way of the listeners that OnCreate
 * adds. The answering move ends at Follow, which finds the two already level.
 */
#include "game/menus/widgets/ScrollbarSlider.h"

namespace {

const Registered<ScrollbarSlider> registered;

/// Smaller differences are let be, so that the two controls do not echo each other.
constexpr float LABDA = 0.0001f;

void Follow(TrackControl& control, float target) {
    if (std::abs(control.Value() - target) > LABDA) control.SetValue(target);
}

} // namespace

void ScrollbarSlider::Describe(TypeInfo<ScrollbarSlider>& type) {
    type.Field("_scrollbar", &ScrollbarSlider::_scrollbar);
    type.Field("_slider", &ScrollbarSlider::_slider);
    type.Operation("ScrollUp", &ScrollbarSlider::ScrollUp);
    type.Operation("ScrollDown", &ScrollbarSlider::ScrollDown);
}

void ScrollbarSlider::OnCreate() {
    _scrollbar->onValueChanged.AddListener(*this, [this](float value) { MoveSlider(value); });
    _slider->onValueChanged.AddListener(*this, [this](float value) { MoveScrollbar(value); });
    // Levels the pair once at the start, with the scrollbar's position taking precedence.
    MoveSlider(_scrollbar->Value());
}

void ScrollbarSlider::MoveSlider(float scrollbarValue) const {
    // With a slider range of 0 to 200, a scrollbar at 0.25 puts the slider at 50.
    Follow(*_slider, Lerp(_slider->minValue, _slider->maxValue, scrollbarValue));
}

void ScrollbarSlider::MoveScrollbar(float sliderValue) const {
    // The inverse of MoveSlider: 50 of 200 gives 0.25. The slider's range is the divisor, so its
    // ends must differ.
    Follow(*_scrollbar, (sliderValue - _slider->minValue) / (_slider->maxValue - _slider->minValue));
}
