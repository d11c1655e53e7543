/*
 * Computes rectangles from anchors on request: none is stored, so asking for one walks up through
 * the rectangles above it. The local position is stored on the object, and followedAnchor
 * remembers the anchor point it was last set from. After a change to the anchors or the pivot, the
 * position is out of date until FollowAnchors runs.
 */
#include "engine/ui/RectTransform.h"

#include "engine/scene/TypeInfo.h"
#include "engine/ui/Canvas.h"

namespace engine {

const Registered<RectTransform> registered;

void RectTransform::Describe(TypeInfo<RectTransform>& type) {
    type.Field("anchorMin", &RectTransform::anchorMin);
    type.Field("anchorMax", &RectTransform::anchorMax);
    type.Field("pivot", &RectTransform::pivot);
    type.Field("sizeDelta", &RectTransform::sizeDelta);
    type.Property("anchoredPosition", &RectTransform::AnchoredPosition, &RectTransform::SetAnchoredPosition);
}

Rect RectTransform::ParentRect() const {
    const Handle<Object> parent = object->Parent();
    const Handle<RectTransform> above = parent ? parent->GetInParents<RectTransform>() : nullptr;
    return above ? above->GetRect() : Rect{};
}

void RectTransform::SetSize(Vec2 size) {
    // The inverse of RectWithin: anchors spanning a parent 400 wide and a wanted width of 300 give
    // -100.
    sizeDelta = size - (anchorMax - anchorMin) * ParentRect().Size();
}

void RectTransform::SetAnchoredPosition(Vec2 position) {
    object->SetLocalPosition({followedAnchor + position, object->LocalPosition().z});
}

void RectTransform::Stretch() {
    anchorMin = sizeDelta = Vec2{0};
    anchorMax = Vec2{1};
    // Zeroed first, because FollowAnchors carries the present offset over to the new anchor.
    SetAnchoredPosition(Vec2{0});
    FollowAnchors(ParentRect());
}

Rect RectTransform::WorldRect() const {
    return object->TransformRect(GetRect());
}

Rect RectTransform::ScreenRect() const {
    const Rect world = WorldRect();
    const Handle<Canvas> canvas = Canvas::RootOf(*object);
    return Rect::Between(canvas->WorldToScreen(world.Min()), canvas->WorldToScreen(world.Max()));
}

Vec2 RectTransform::ScreenToLocal(Vec2 screenPoint) const {
    return object->InverseTransformPoint({Canvas::RootOf(*object)->ScreenToWorld(screenPoint), object->Position().z});
}

Rect RectTransform::FollowAnchors(const Rect& parentRect) {
    const Vec2 anchor = parentRect.Min() + parentRect.Size() * glm::mix(anchorMin, anchorMax, pivot);
    if (anchor != followedAnchor) {
        // Read before followedAnchor changes, since the offset is measured from it: position 130
        // at anchor 100 becomes 180 at anchor 150.
        const Vec2 position = AnchoredPosition();
        followedAnchor = anchor;
        SetAnchoredPosition(position);
    }
    return RectWithin(parentRect);
}

Rect RectTransform::RectWithin(const Rect& parentRect) const {
    const Vec2 size = (anchorMax - anchorMin) * parentRect.Size() + sizeDelta;
    return {-pivot.x * size.x, -pivot.y * size.y, size.x, size.y};
}

} // namespace engine
