/*
 * Copies the parent's colour and visibility to the first child's sprite on each update.
 */
#include "game/gameplay/hero/WingFire.h"

const Registered<WingFire> registered;

void WingFire::OnStart() {
    ship = object->Parent()->Require<SpriteRenderer>();
    main = object->Child(0)->Require<SpriteRenderer>();
}

void WingFire::OnUpdate() {
    main->color = ship->color;
    main->enabled = ship->enabled;
}
