/*
 * Small components that do one thing each. Most offer their methods by name through Describe, for
 * clips to call. AnimatedTexture offers none and works from its own update, while AutoDestroy is
 * set off by leaving the view and reaches its operation through a delayed call.
 */
#include "game/gameplay/events/ClipEvents.h"

#include "engine/animation/ClipPlayer.h"
#include "engine/render/Renderer.h"
#include "game/gameplay/enemies/EnemyBullet.h"

const Registered<AnimEvents, EnemyDeleteEvent, StarIdle, FireEvent, AutoDestroy, AnimatedTexture> registered;

void AnimEvents::Describe(TypeInfo<AnimEvents>& type) {
    type.Operation("DisableObject", &AnimEvents::DisableObject);
    type.Operation("DisableParentObject", &AnimEvents::DisableParentObject);
}

void EnemyDeleteEvent::Describe(TypeInfo<EnemyDeleteEvent>& type) {
    type.Operation("DeleteThisObject", &EnemyDeleteEvent::DeleteThisObject);
}

void StarIdle::Describe(TypeInfo<StarIdle>& type) {
    type.Operation("PlayIdle", &StarIdle::PlayIdle);
}

void StarIdle::PlayIdle() {
    object->Require<ClipPlayer>()->Play("StarIdle");
}

void FireEvent::Describe(TypeInfo<FireEvent>& type) {
    type.Operation("BossGunFireBullet", &FireEvent::BossGunFireBullet);
}

void FireEvent::BossGunFireBullet() {
    EnemyBullet& bullet = EnemyBullet::NextOf(*object->At("../BulletPool"), bulletIndex);
    // Marks the bullet as ready to launch and does no more. If the bullet is not available, this
    // event fires nothing.
    if (bullet.available) bullet.initialized = true;
}

void AutoDestroy::Describe(TypeInfo<AutoDestroy>& type) {
    // OnBecameInvisible passes this same string to CallAfter, so the two have to change together.
    type.Operation("DestroyParent", &AutoDestroy::DestroyParent);
}

void AnimatedTexture::Describe(TypeInfo<AnimatedTexture>& type) {
    type.Field("scrollSpeed", &AnimatedTexture::scrollSpeed);
}

void AnimatedTexture::OnUpdate() {
    // Computed from the clock instead of added up per frame, so uneven frames cause no drift: at
    // time 3 and speed 0.5 the offset is 1.5.
    object->Require<Renderer>()->GetMaterial().mainTextureOffset = {0, static_cast<float>(Time::Now()) * scrollSpeed};
}
