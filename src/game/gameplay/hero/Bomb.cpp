/*
 * Clears enemy shots that touch this object. Ordinary shots are told to reset themselves, while
 * mine explosions and maces just lose their collider. An object tagged "Shield" also shows its hit
 * picture for a moment, through two chained routines.
 */
#include "game/gameplay/hero/Bomb.h"

#include "engine/physics/Collider.h"
#include "engine/render/Renderer.h"

const Registered<Bomb> registered;

void Bomb::OnContactEnter(Collider& other) {
    Object& shot = *other.object;
    if (Layers::Name(shot.layer) != "EnemyBullet") return;

    if (shot.tag == "MineExplosion" || shot.tag == "Mace") {
        other.enabled = false;
        // A mace can strike again after a second; a mine explosion stays disarmed.
        if (shot.tag == "Mace") StartRoutine(ActivatecCol(other));
    } else {
        shot.Send("ResetBullet");
    }
    if (object->tag == "Shield") StartRoutine(ShieldHit());
}

Routine Bomb::ActivatecCol(Handle<Collider> collider) {
    co_await Seconds(1);
    // The mace may have been destroyed during the wait, and the handle is then empty.
    if (collider) collider->enabled = true;
}

Routine Bomb::ShieldHit() {
    object->At("ShieldHIT")->Require<Renderer>()->enabled = true;
    co_await NextFrame();
    StartRoutine(ShieldHitOff());
}

Routine Bomb::ShieldHitOff() {
    co_await Seconds(0.1f);
    object->At("ShieldHIT")->Require<Renderer>()->enabled = false;
}
