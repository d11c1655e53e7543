#pragma once

#include "engine/ui/Slider.h"

namespace engine {

/// Moves `content` inside its parent by drags and the wheel, in real time. A flick coasts on; the ends are elastic.
class ScrollView final : public Behaviour, public DragHandler, public WheelHandler {
public:
    static void Describe(TypeInfo<ScrollView>& type);

    /// (0, 0) shows the content's lower left corner and (1, 1) its upper right. Setting it stops any motion.
    Vec2 NormalizedPosition() const;
    void SetNormalizedPosition(Vec2 position);
    float VerticalPosition() const { return NormalizedPosition().y; }
    void SetVerticalPosition(float position) { ScrollTo(1, position); }
    float HorizontalPosition() const { return NormalizedPosition().x; }
    void SetHorizontalPosition(float position) { ScrollTo(0, position); }

    void OnInitializePotentialDrag(const PointerEvent& /*pointer*/) override { velocity = Vec2{0}; }
    void OnBeginDrag(const PointerEvent& pointer) override;
    void OnDrag(const PointerEvent& pointer) override;
    void OnEndDrag(const PointerEvent& /*pointer*/) override { dragging = false; }
    void OnWheel(float notches) override;

    Handle<RectTransform> content;
    bool horizontal = false;
    bool vertical = true;
    Handle<Scrollbar> horizontalScrollbar;
    Handle<Scrollbar> verticalScrollbar;

private:
    void OnCreate() override;
    void OnDisable() override;
    void OnLateUpdate() override;
    void OnValidate() const override;

    /// The anchored positions at which the content covers its parent.
    Rect Limits() const;
    /// 1 for an axis that scrolls, else 0.
    Vec2 Axes() const { return {horizontal, vertical}; }
    void ScrollTo(int axis, float position);
    void Coast(float seconds);
    void UpdateScrollbar(const Handle<Scrollbar>& scrollbar, int axis) const;

    Vec2 velocity{0};
    Vec2 dragStart{0}; ///< the content's position
    bool dragging = false;
};

} // namespace engine
