#pragma once

#include "engine/scene/Object.h"

namespace engine {

/// Gives an object a rectangle, tied by anchors to the nearest rectangle above it. Anchors and the pivot are fractions
/// from the lower left corner. The object's local position is the pivot; it moves whenever the anchors do.
class RectTransform final : public Component {
public:
    static void Describe(TypeInfo<RectTransform>& type);

    /// In the object's own space.
    Rect GetRect() const { return RectWithin(ParentRect()); }
    /// What the anchors refer to, in the parent's space.
    Rect ParentRect() const;
    Vec2 Size() const { return GetRect().Size(); }
    void SetSize(Vec2 size);

    /// The pivot's offset from the anchors.
    Vec2 AnchoredPosition() const { return Vec2{object->LocalPosition()} - followedAnchor; }
    void SetAnchoredPosition(Vec2 position);
    /// Covers the parent exactly.
    void Stretch();

    /// The upright box around the rectangle.
    Rect WorldRect() const;
    Rect ScreenRect() const;
    Vec2 ScreenToLocal(Vec2 screenPoint) const;

    /// Moves the object after its anchors and returns its rectangle. The layout does this every frame.
    Rect FollowAnchors(const Rect& parentRect);

    Vec2 anchorMin{0.5f};
    Vec2 anchorMax{0.5f};
    Vec2 pivot{0.5f};
    Vec2 sizeDelta{0}; ///< added to the size between the anchors

private:
    void OnCreate() override { FollowAnchors(ParentRect()); }
    Rect RectWithin(const Rect& parentRect) const;

    Vec2 followedAnchor{0};
};

} // namespace engine
