#pragma once

#include "game/core/Prelude.h"

/// Flies the rig, which carries the cameras and the hero, up over terrain that stays where it is.
/// Stages and the tutorial each have a scroller of their own kind.
class WorldScroller : public Behaviour {
public:
    static void Describe(TypeInfo<WorldScroller>& type);
    static Handle<WorldScroller> Instance();

    /// The class-wide switch of this kind of scroller.
    virtual bool& CanMove() = 0;

    float speed = 4; ///< world units per second
    bool bossTime = false;

private:
    void OnStart() override;
    void OnLateUpdate() override;

    static inline Handle<WorldScroller> instance;
};
