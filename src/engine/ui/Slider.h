#pragma once

#include "engine/scene/Event.h"
#include "engine/ui/Selectable.h"

namespace engine {

/// A value set by dragging a handle along its parent, from the left or from the bottom.
class TrackControl : public Selectable, public DragHandler {
public:
    static void Describe(TypeInfo<TrackControl>& type);

    float Value() const { return value; }
    /// Held to the control's range. A change raises `onValueChanged`.
    void SetValue(float newValue);
    void SetValueWithoutNotify(float newValue) { value = std::clamp(newValue, Range().x, Range().y); }

    void OnPointerDown(const PointerEvent& pointer) override;
    void OnDrag(const PointerEvent& pointer) override;

    Event<float> onValueChanged;
    Handle<RectTransform> handle;
    bool vertical = false;

protected:
    int Along() const { return vertical ? 1 : 0; }
    /// The value, from 0 at the start of its range to 1 at the end.
    float Fraction() const;
    void OnLateUpdate() override;

private:
    virtual Vec2 Range() const { return {0, 1}; }
    /// The part of the track that the handle's anchors span.
    virtual float HandleSpan() const { return 0; }
    /// The fraction at which the middle of the handle would be under a screen point.
    float FractionAt(Vec2 screenPoint) const;

    float value = 0;
    float grabOffset = 0;
};

/// Picks a value between two ends. `fill` reaches up to the handle: a filled image by its amount, else by its anchors.
class Slider final : public TrackControl {
public:
    static void Describe(TypeInfo<Slider>& type);

    float minValue = 0;
    float maxValue = 1;
    Handle<RectTransform> fill;

private:
    void OnLateUpdate() override;
    Vec2 Range() const override { return {minValue, std::max(minValue, maxValue)}; }
};

/// Picks a value from 0 to 1 with a handle that covers `size` of its track.
class Scrollbar final : public TrackControl {
public:
    static void Describe(TypeInfo<Scrollbar>& type);

    float size = 0.2f;

private:
    float HandleSpan() const override { return Clamp01(size); }
};

} // namespace engine
