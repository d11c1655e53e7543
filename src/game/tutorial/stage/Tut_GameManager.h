/*
 * Backs the base scroller's CanMove() with a static flag of the tutorial's own, so the flag
 * outlasts any one scroller object.
 */
#pragma once

#include "game/gameplay/stage/WorldScroller.h"

/// The world scroller of the tutorial.
class Tut_GameManager final : public WorldScroller {
public:
    static void Describe(TypeInfo<Tut_GameManager>& type) {
        type.Inherit<WorldScroller>();
        type.Static(canMove);
    }
    static Handle<Tut_GameManager> Instance() { return WorldScroller::Instance().As<Tut_GameManager>(); }

    bool& CanMove() override { return canMove; }

    static inline bool canMove = false;
};
