/*
 * Keeps the scroller's movement switch in a static, so that a stage's world can be started or
 * stopped without an instance.
 */
#pragma once

#include "game/gameplay/stage/WorldScroller.h"

/// The world scroller of a stage.
class GameManager final : public WorldScroller {
public:
    static void Describe(TypeInfo<GameManager>& type);
    static Handle<GameManager> Instance() { return WorldScroller::Instance().As<GameManager>(); }

    bool& CanMove() override { return canMove; }

    static inline bool canMove = false;
};
