#pragma once

#include "game/core/Prelude.h"

/// The template of a star's holder.
inline constexpr std::string_view StarTemplate = "StarHolder";

/// Leaves a star, turned at random, up to `reach` from `center` along each axis.
void DropStar(Vec2 center, float reach);

/// On the collider of a star, which is the grandchild of the star's holder. It lets the hero's magnet pull the star in,
/// and removes a star that has been left behind.
class StarDestroyer : public Behaviour {
public:
    void OnBecameInvisible() override;
    void OnContactEnter(Collider& other) override;

    bool dragging = false;

private:
    Routine MagnetDrag();
    /// How far the magnet pulls in this frame.
    virtual float DragStep() const;
};
