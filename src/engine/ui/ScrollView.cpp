/*
 * Scrolls by changing the content's anchored position, which drags, the wheel, scrollbars and
 * coasting all measure against Limits. A drag sets the position from where it began and tracks a
 * velocity; once it ends, Coast spends that velocity and pulls the content back from beyond an
 * end. The scrollbars are refreshed after that, and their events lead back to ScrollTo.
 */
#include "engine/ui/ScrollView.h"

#include "engine/scene/TypeInfo.h"
#include "engine/services/Time.h"

namespace engine {
namespace {

const Registered<ScrollView> registered;

// Rates are per second, of exponential decay.
constexpr float Friction = 2.5f;
// Far stronger than Friction: a tenth of a second leaves about 5% of the speed here, against 78%
// inside the ends.
constexpr float FrictionBeyondEnd = 30;
constexpr float SpringRate = 12;
constexpr float VelocityTracking = 25;

constexpr float RestSpeed = 4;      // units a second
constexpr float PullResistance = 3; // finger travel for each unit that the content is pulled beyond an end
constexpr float WheelStep = 110;    // units a notch

Vec2 Nearest(const Rect& limits, Vec2 position) {
    return glm::clamp(position, limits.Min(), limits.Max());
}

} // namespace

void ScrollView::Describe(TypeInfo<ScrollView>& type) {
    type.Field("content", &ScrollView::content);
    type.Field("horizontal", &ScrollView::horizontal);
    type.Field("vertical", &ScrollView::vertical);
    type.Field("horizontalScrollbar", &ScrollView::horizontalScrollbar);
    type.Field("verticalScrollbar", &ScrollView::verticalScrollbar);
}

Vec2 ScrollView::NormalizedPosition() const {
    const Rect limits = Limits();
    // Runs against the anchored position, since content moved up shows its lower part. The result
    // leaves 0 to 1 while the content is pulled beyond an end; the floor of 1 avoids dividing by
    // zero when the content fits.
    return (limits.Max() - content->AnchoredPosition()) / glm::max(limits.Size(), 1.0f);
}

void ScrollView::SetNormalizedPosition(Vec2 position) {
    ScrollTo(0, position.x);
    ScrollTo(1, position.y);
}

void ScrollView::OnBeginDrag(const PointerEvent& /*pointer*/) {
    dragging = true;
    dragStart = content->AnchoredPosition();
}

void ScrollView::OnDrag(const PointerEvent& pointer) {
    if (!dragging) return;
    const RectTransform& view = *object->Require<RectTransform>();
    // Taken from the start of the drag, so resistance never applies twice to the same travel. A
    // drag 30 units beyond an end moves the content 10 beyond it.
    const Vec2 wanted = dragStart + view.ScreenToLocal(pointer.position) - view.ScreenToLocal(pointer.pressPosition);
    const Vec2 inside = Nearest(Limits(), wanted);
    const Vec2 step = (inside + (wanted - inside) / PullResistance - content->AnchoredPosition()) * Axes();
    content->SetAnchoredPosition(content->AnchoredPosition() + step);
    if (const float seconds = Time::RealDelta(); seconds > 0) {
        // Weighs by elapsed time: at 60 frames a second, about a third comes from the newest step.
        // A finger held still brings the velocity down, so letting go then does not flick.
        velocity = Lerp(step / seconds, velocity, std::exp(-VelocityTracking * seconds));
    }
}

void ScrollView::OnWheel(float notches) {
    // If both axes scroll, the wheel moves the vertical one.
    const Vec2 direction = vertical ? Vec2{0, -1} : Vec2{1, 0};
    const Vec2 position = content->AnchoredPosition();
    const Vec2 step = Nearest(Limits(), position + direction * notches * WheelStep) - position;
    content->SetAnchoredPosition(position + step * Axes());
    velocity = Vec2{0};
}

void ScrollView::OnCreate() {
    // Without the comparison, a refresh of the bar would call ScrollTo, which clears the velocity
    // and would stop the coasting.
    const auto listen = [this](const Handle<Scrollbar>& scrollbar, int axis) {
        if (!scrollbar) return;
        scrollbar->onValueChanged.AddListener(*this, [this, axis](float value) {
            // The view's own updates of the bar come back here too.
            if (value != Clamp01(NormalizedPosition()[axis])) ScrollTo(axis, value);
        });
    };
    listen(horizontalScrollbar, 0);
    listen(verticalScrollbar, 1);
}

void ScrollView::OnDisable() {
    dragging = false;
    velocity = Vec2{0};
}

void ScrollView::OnLateUpdate() {
    if (!dragging) Coast(Time::RealDelta());
    UpdateScrollbar(horizontalScrollbar, 0);
    UpdateScrollbar(verticalScrollbar, 1);
}

void ScrollView::OnValidate() const {
    object->Require<RectTransform>();
    if (!content) Fail("content: expected a reference to a rectangle");
}

Rect ScrollView::Limits() const {
    const Rect view = content->ParentRect();
    const Vec2 pivot = content->pivot;
    const Vec2 size = glm::max(content->Size(), view.Size()); // smaller content rests where its pivot says
    const Vec2 anchor = view.Size() * glm::mix(content->anchorMin, content->anchorMax, pivot);
    // With a view 400 high, content of 1000 and pivot and anchors at the top, the highest position
    // is 1000 - 400 = 600 and the lowest 0.
    const Vec2 highest = size * pivot - anchor;
    return Rect::Between(highest - (size - view.Size()), highest);
}

void ScrollView::ScrollTo(int axis, float position) {
    if (Axes()[axis] == 0) return;
    const Rect limits = Limits();
    Vec2 anchored = content->AnchoredPosition();
    anchored[axis] = Lerp(limits.Max(), limits.Min(), position)[axis];
    content->SetAnchoredPosition(anchored);
    velocity[axis] = 0;
}

void ScrollView::Coast(float seconds) {
    Vec2 position = content->AnchoredPosition() + velocity * seconds;
    const Vec2 beyond = (position - Nearest(Limits(), position)) * Axes();
    const bool nearEnd = glm::length(beyond) < 0.1f;
    // Less than 0.1 beyond an end snaps onto it; further out, a share goes each frame, about 18%
    // at 60 frames a second.
    position -= beyond * (nearEnd ? 1 : 1 - std::exp(-SpringRate * seconds));
    content->SetAnchoredPosition(position);
    velocity *= std::exp(-(nearEnd ? Friction : FrictionBeyondEnd) * seconds);
    if (glm::length(velocity) < RestSpeed) velocity = Vec2{0};
}

void ScrollView::UpdateScrollbar(const Handle<Scrollbar>& scrollbar, int axis) const {
    if (!scrollbar) return;
    const float shown = content->ParentRect().Size()[axis];
    scrollbar->size = shown / std::max({content->Size()[axis], shown, 1.0f});
    scrollbar->SetValue(NormalizedPosition()[axis]);
}

} // namespace engine
