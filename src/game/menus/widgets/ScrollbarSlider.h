#pragma once

#include "engine/ui/Slider.h"
#include "game/core/Prelude.h"

/// Keeps a slider and a scrollbar in step, so that a knob of a fixed size can scroll a list.
class ScrollbarSlider final : public Behaviour {
public:
    static void Describe(TypeInfo<ScrollbarSlider>& type);

    void ScrollUp() const { _scrollbar->SetValue(_scrollbar->Value() + ScrollStep); }
    void ScrollDown() const { _scrollbar->SetValue(_scrollbar->Value() - ScrollStep); }

private:
    static constexpr float ScrollStep = 0.05f;

    void OnCreate() override;
    void MoveSlider(float scrollbarValue) const;
    void MoveScrollbar(float sliderValue) const;

    Handle<Scrollbar> _scrollbar;
    Handle<Slider> _slider;
};
