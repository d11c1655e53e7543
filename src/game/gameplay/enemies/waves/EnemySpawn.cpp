/*
 * Drives the root of a wave. Each update shifts it by the scroller's speed while the scroller can
 * move. Alongside, one routine plays the members' clips in turn and then destroys the root.
 */
#include "game/gameplay/enemies/waves/EnemySpawn.h"

#include "engine/animation/ClipPlayer.h"
#include "game/gameplay/stage/WorldScroller.h"

namespace {

/// Empty once the member has been destroyed.
Handle<ClipPlayer> FlightOf(const Handle<Object>& member) {
    return member && member->ChildCount() > 0 ? member->Child(0)->Get<ClipPlayer>() : nullptr;
}

} // namespace

const Registered<EnemySpawn> registered;

void EnemySpawn::Describe(TypeInfo<EnemySpawn>& type) {
    type.Field("timeBetweenSpawn", &EnemySpawn::timeBetweenSpawn);
}

void EnemySpawn::OnUpdate() {
    WorldScroller& scroller = *WorldScroller::Instance();
    if (scroller.CanMove()) object->Translate({0, scroller.speed * Time::Delta(), 0});
}

Routine EnemySpawn::SendMembers() {
    // The list is taken once, before any wait. A member destroyed meanwhile leaves an empty
    // handle, which FlightOf tolerates, and its turn still takes up its wait.
    const std::vector<Handle<Object>> members = object->Children();
    // Read before the first wait, while the first member is sure to be there.
    const float flightLength = FlightOf(object->Child(0))->DefaultState().Length();
    for (const Handle<Object>& member : members) {
        // One that is playing a clip already was shot down while it waited.
        if (const Handle<ClipPlayer> flight = FlightOf(member); flight && !flight->IsPlaying()) flight->Play();
        co_await Seconds(timeBetweenSpawn);
    }
    // The last member's own wait comes on top: with 0.35 s between members and a 4 s flight, the
    // root goes 4.85 s after the last start.
    co_await Seconds(flightLength + 0.5f);
    object->Destroy();
}
