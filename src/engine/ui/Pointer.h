// What a component implements to hear of the pointer. Each kind of event goes to the nearest object, from the graphic
// that was hit upward, that has a running handler for it.
#pragma once

#include "engine/core/Math.h"

namespace engine {

/// In screen pixels.
struct PointerEvent {
    Vec2 position{0};
    Vec2 delta{0}; ///< since the frame before; the first step of a drag reaches back to the press
    Vec2 pressPosition{0};
};

class PressHandler {
public:
    virtual void OnPointerDown(const PointerEvent& /*pointer*/) {}
    /// Also when a drag above this object takes the pointer over, or input is switched off.
    virtual void OnPointerUp(const PointerEvent& /*pointer*/) {}
    /// After the pointer went up over the object that it went down on.
    virtual void OnPointerClick(const PointerEvent& /*pointer*/) {}
    /// The held pointer left the object, or came back to it.
    virtual void OnPointerExit(const PointerEvent& /*pointer*/) {}
    virtual void OnPointerEnter(const PointerEvent& /*pointer*/) {}

protected:
    ~PressHandler() = default;
};

class DragHandler {
public:
    /// The pointer went down; it may never move far enough to drag.
    virtual void OnInitializePotentialDrag(const PointerEvent& /*pointer*/) {}
    virtual void OnBeginDrag(const PointerEvent& /*pointer*/) {}
    /// Every frame of a drag.
    virtual void OnDrag(const PointerEvent& pointer) = 0;
    virtual void OnEndDrag(const PointerEvent& /*pointer*/) {}

protected:
    ~DragHandler() = default;
};

class WheelHandler {
public:
    virtual void OnWheel(float notches) = 0;

protected:
    ~WheelHandler() = default;
};

} // namespace engine
