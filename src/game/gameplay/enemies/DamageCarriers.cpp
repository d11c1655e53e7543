/*
 * Passes a projectile's damage on to child colliders and plays a hit effect from a template held
 * in its first child.
 */
#include "game/gameplay/enemies/DamageCarriers.h"

#include "engine/render/ParticleSystem.h"

const Registered<DamageSource, CopyDamageSource, BulletEffect> registered;

void DamageSource::Describe(TypeInfo<DamageSource>& type) {
    type.Field("Dmg", &DamageSource::Dmg);
}

void CopyDamageSource::OnStart() {
    // Copied once, so later changes to the parent's Dmg do not reach the child.
    object->Add<DamageSource>()->Dmg = object->Parent()->Require<DamageSource>()->Dmg;
}

void BulletEffect::OnStart() {
    if (object->ChildCount() > 0) hitFx = object->Child(0)->Get<ParticleSystem>();
}

void BulletEffect::OnHit(Vec3 position) {
    constexpr Vec3 outOfPlay{-1000, 0, 0};
    object->SetPosition(outOfPlay);
    OnHit1(position);
}

void BulletEffect::OnHit1(Vec3 position) {
    if (!hitFx) return;
    // The template stays with the projectile, so it can serve further strikes.
    const Handle<Object> effect = hitFx->object->Instantiate(position);
    effect->SetActive(true);
    const Handle<ParticleSystem> particles = effect->Require<ParticleSystem>();
    particles->destroyWhenDone = true;
    particles->Play();
}
