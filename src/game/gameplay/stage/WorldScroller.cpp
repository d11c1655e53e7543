/*
 * Moves the rig upward each frame while its switch is on. OnStart turns the switch off, since a
 * class-wide value would otherwise carry over from the scene before.
 */
#include "game/gameplay/stage/WorldScroller.h"

#include "engine/services/Input.h"

void WorldScroller::Describe(TypeInfo<WorldScroller>& type) {
    type.Field("speed", &WorldScroller::speed);
}

Handle<WorldScroller> WorldScroller::Instance() {
    return Scenes::FindCached(instance);
}

void WorldScroller::OnStart() {
    CanMove() = false;
    Input::SetMultiTouch(false);
}

void WorldScroller::OnLateUpdate() {
    if (CanMove()) object->Translate({0, speed * Time::Delta(), 0});
}
