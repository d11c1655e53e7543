/*
 * Routes one pointer to the handlers on UI objects, once per input phase. The router finds the
 * frontmost object under the pointer and climbs from it to the nearest one with a fitting handler,
 * separately for presses, drags and the wheel. Press picks the targets, Move turns enough travel
 * into a drag and tracks whether the pointer is still over the pressed object, and Release ends
 * both. Enabled event systems are merely counted, and at zero the router lets go of whatever it
 * holds.
 */
#include "engine/ui/EventSystem.h"

#include <utility>

#include "engine/scene/TypeInfo.h"
#include "engine/services/Input.h"
#include "engine/services/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Pointer.h"

namespace engine {
namespace {

const Registered<EventSystem> registered;

/// How far the pointer must move to drag, as a fraction of the screen's height.
constexpr float DragThreshold = 0.01f;

template <class Handler>
Handler* AsRunning(Component& component) {
    return component.IsRunning() ? dynamic_cast<Handler*>(&component) : nullptr;
}

template <class Handler>
Handle<Object> NearestWith(Handle<Object> object) {
    for (; object; object = object->Parent()) {
        for (const auto& component : object->Components()) {
            if (AsRunning<Handler>(*component)) return object;
        }
    }
    return {};
}

template <class Handler, class Parameter>
void Deliver(Handle<Object> target, void (Handler::*callback)(Parameter), std::type_identity_t<Parameter> argument) {
    // By index, and checking the target: a handler may add a component, or destroy its object.
    for (std::size_t i = 0; target && i < target->Components().size(); ++i) {
        Component& component = *target->Components()[i];
        if (auto* handler = AsRunning<Handler>(component)) component.Guard([&] { (handler->*callback)(argument); });
    }
}

/// Follows the one pointer, and turns what it does into presses, clicks and drags.
class PointerRouter final : public System {
public:
    void Step(Phase phase) override {
        if (phase != Phase::Input) return;
        // Must run before the position is updated, as the movement is measured from the old one.
        // The previous frame's movement is kept for the release below.
        const Vec2 lastDelta = std::exchange(pointer.delta, Input::TouchPosition() - pointer.position);
        pointer.position = Input::TouchPosition();
        if (eventSystems == 0) {
            // Ends a press or drag that was under way, without a click, so that its handlers are
            // not left waiting.
            Release(false);
            return;
        }
        if (Input::TouchBegan()) {
            Press();
        } else if (Input::TouchHeld() || Input::TouchEnded()) {
            Move();
        }
        if (Input::TouchEnded()) {
            if (pointer.delta == Vec2{0}) pointer.delta = lastDelta; // a flick's release often comes a frame late
            Release(overPressed);
        }
        if (Input::Wheel() != 0) Deliver(NearestWith<WheelHandler>(Hit()), &WheelHandler::OnWheel, Input::Wheel());
    }

    int eventSystems = 0;

private:
    Handle<Object> Hit() const {
        const std::vector<Handle<Object>> hits = Canvas::RaycastAll(pointer.position);
        return hits.empty() ? nullptr : hits.front();
    }

    void Press() {
        pointer = {pointer.position, Vec2{0}, pointer.position};
        const Handle<Object> hit = Hit();
        pressed = NearestWith<PressHandler>(hit);
        // The two targets may differ: a press on a button inside a draggable list can go to the
        // button, while the list stands by for a drag.
        dragged = NearestWith<DragHandler>(hit);
        overPressed = true;
        Deliver(pressed, &PressHandler::OnPointerDown, pointer);
        Deliver(dragged, &DragHandler::OnInitializePotentialDrag, pointer);
    }

    void Move() {
        const Vec2 travel = pointer.position - pointer.pressPosition;
        // On a screen 1920 pixels high the pointer has to travel 19.2 pixels.
        if (dragged && !dragging && glm::length(travel) >= DragThreshold * Screen::Size().y) {
            dragging = true;
            // The first drag event carries the whole way from the press, so the distance covered
            // below the threshold is not lost.
            pointer.delta = travel;
            // A drag taken by another object ends the press. Clearing pressed here means that the
            // later release brings no click. If one object handles both, it stays pressed and can
            // still be clicked after a drag.
            if (pressed != dragged) Deliver(std::exchange(pressed, {}), &PressHandler::OnPointerUp, pointer);
            Deliver(dragged, &DragHandler::OnBeginDrag, pointer);
        }
        if (dragging) Deliver(dragged, &DragHandler::OnDrag, pointer);

        // Compares what is under the pointer now with the last known state, so enter and exit are
        // sent on a change and not every frame.
        if (pressed && overPressed != (NearestWith<PressHandler>(Hit()) == pressed)) {
            overPressed = !overPressed;
            Deliver(pressed, overPressed ? &PressHandler::OnPointerEnter : &PressHandler::OnPointerExit, pointer);
        }
    }

    void Release(bool click) {
        // The order is up, click, then end of drag. The targets are cleared last, and a handler
        // that destroys its object just empties the handle for the deliveries that follow.
        Deliver(pressed, &PressHandler::OnPointerUp, pointer);
        if (click) Deliver(pressed, &PressHandler::OnPointerClick, pointer);
        if (dragging) Deliver(dragged, &DragHandler::OnEndDrag, pointer);
        pressed = dragged = nullptr;
        dragging = false;
    }

    PointerEvent pointer;
    Handle<Object> pressed;
    Handle<Object> dragged;
    bool overPressed = false;
    bool dragging = false;
};

} // namespace

std::vector<Handle<Object>> EventSystem::RaycastAll(Vec2 screenPoint) {
    return Canvas::RaycastAll(screenPoint);
}

void EventSystem::OnEnable() {
    ++World::Current().Use<PointerRouter>().eventSystems;
}

void EventSystem::OnDisable() {
    --World::Current().Use<PointerRouter>().eventSystems;
}

} // namespace engine
