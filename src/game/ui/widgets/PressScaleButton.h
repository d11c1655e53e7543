#pragma once

#include "engine/animation/Tween.h"
#include "engine/ui/Selectable.h"
#include "game/core/Prelude.h"

/// Shrinks the control on its object while it is pressed, and widens its hit area to make up for that.
class PressScaleButton final : public Component, public PressHandler {
public:
    static constexpr float DURATION = 0.04f;
    static constexpr float SCALE_DOWN = 0.94f;

    /// Takes the present scale as the resting one.
    void UpdateOriginalScale() { _originalScale = object->LocalScale(); }

    void OnPointerDown(const PointerEvent& pointer) override;
    void OnPointerUp(const PointerEvent& /*pointer*/) override { LetGo(); }
    void OnPointerExit(const PointerEvent& /*pointer*/) override { LetGo(); }
    void OnPointerClick(const PointerEvent& pointer) override;

private:
    void OnCreate() override;
    void OnEnable() override;
    void LetGo();
    void ScaleTo(float factor);
    /// Warns when there is none.
    Handle<Graphic> TargetGraphic() const;

    Vec3 _originalScale{1};
    Vec4 _originalPadding{0};
    bool _pressed = false;
    Handle<Selectable> _selectable;
    Tween scaling;
};
