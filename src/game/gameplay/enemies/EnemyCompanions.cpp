/*
 * Three independent helpers driven by engine callbacks: one ties a clip to visibility, one spends
 * itself on a main gun shot, and one places a shadow.
 */
#include "game/gameplay/enemies/EnemyCompanions.h"

#include "engine/animation/ClipPlayer.h"
#include "engine/physics/Collider.h"

const Registered<EnemyInstance, EnemyTriggerEvent, EnemyShadow> registered;

void EnemyInstance::OnBecameVisible() {
    if (object->ChildCount() > 0) object->Child(0)->Require<ClipPlayer>()->Play();
}

void EnemyInstance::OnBecameInvisible() {
    if (object->ChildCount() == 0) return; // its death has removed it
    object->Child(0)->Require<ClipPlayer>()->Stop();
    object->Child(0)->SetActive(true);
}

void EnemyTriggerEvent::OnContactEnter(Collider& other) {
    if (other.object->tag != "PlayerBullet") return;
    // Both are switched off, not destroyed, so either can be switched on again.
    object->SetActive(false);
    other.object->SetActive(false);
}

// The offset is added in world space, so the shadow stays on the same side however the parent
// turns.
void EnemyShadow::OnLateUpdate() {
    constexpr Vec3 awayFromSun{1.2f, -1.8f, 0};
    object->SetPosition(object->Parent()->Position() + awayFromSun);
}
