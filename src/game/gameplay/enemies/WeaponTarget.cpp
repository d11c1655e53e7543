/*
 * Turns contacts into calls to TakeDamage, which each kind of target implements. A new contact is
 * sorted by the weapon's tag into a single hit or a repeating routine; lasting contact with a
 * continuous skill keeps one such routine going. All repeats share the continuousDamage flag, so
 * starting one sets it for all and ending any contact clears it for all. Rules and CanBeHit let a
 * target refuse weapons without touching the sorting.
 */
#include "game/gameplay/enemies/WeaponTarget.h"

#include "engine/physics/Collider.h"
#include "game/gameplay/enemies/DamageCarriers.h"
#include "game/gameplay/hero/Bomb.h"
#include "game/gameplay/hero/Hero.h"

void WeaponTarget::OnContactEnter(Collider& other) {
    if (!CanBeHit()) return;
    const HeroState& hero = Hero::Instance()->State();
    Object& weapon = *other.object;
    const std::string_view tag = weapon.tag;

    if (tag == "PlayerBullet") {
        HitByBullet(weapon, hero.mainGunDamage);
    } else if (tag == "WingBullet") {
        HitByBullet(weapon, hero.wingGunDamage);
    } else if (tag == "SideBullet") {
        HitByBullet(weapon, hero.sideGunDamage);
    } else if (tag == "Shield" && Rules().shield) {
        // The flash runs on the shield: this object is about to be switched off, and its routines with it.
        const Handle<Bomb> field = weapon.Require<Bomb>();
        // Started before the damage, since a killing hit may switch this object off.
        field->StartRoutine(field->ShieldHit());
        TakeDamage(RammingDamage);
    } else if (tag == "Bomb") {
        // Unlike a bullet, the bomb is not switched off, so it can go on to hit other targets.
        TakeDamage(hero.bombDamage);
    } else if (tag == "Laser") {
        StartContinuousDamage(hero.laserDamage, weapon);
    } else if (tag == "Tesla") {
        StartContinuousDamage(hero.teslaDamage, weapon);
    } else if (tag == "Blades") {
        TakeDamage(hero.bladesDamage);
    } else if ((tag == "Skill" || tag == "SkillPass") && Rules().skills) {
        HitBySkill(weapon);
    }
}

void WeaponTarget::OnContactStay(Collider& other) {
    if (other.object->tag != "SkillContinuous" || !Rules().continuousSkills || !CanBeHit()) return;
    const Handle<DamageSource> source = other.object->Get<DamageSource>();
    if (!source) return;
    // Set again on every call, so a skill's repeat carries on after some other contact has ended,
    // provided this comes before its next step.
    continuousDamage = true;
    // Contact is reported again and again while it lasts; without this test each report would add
    // another repeat.
    if (!continuous) continuous = StartContinuousDamage(source->Dmg, *other.object);
}

void WeaponTarget::OnContactExit(Handle<Collider> /*other*/) {
    continuousDamage = false;
}

void WeaponTarget::HitByBullet(Object& bullet, int gunDamage) {
    // The effect is triggered before the bullet is switched off, and at the bullet's place, not
    // the target's.
    if (const Handle<BulletEffect> effect = bullet.Get<BulletEffect>()) effect->OnHit1(bullet.Position());
    bullet.SetActive(false);
    if (Rules().allGunsAsMain) {
        const Handle<DamageSource> bonus = bullet.Get<DamageSource>();
        // Replaces the damage passed in: a wing shot with a main gun damage of 40 and a Dmg of 15
        // deals 55, or 40 if it has no DamageSource.
        gunDamage = Hero::Instance()->State().mainGunDamage + (bonus ? bonus->Dmg : 0);
    }
    TakeDamage(gunDamage);
}

// The tag picks which effect call is made, both at the target's position. The projectile is not
// switched off here, and without a DamageSource it does no harm.
void WeaponTarget::HitBySkill(Object& projectile) {
    if (const Handle<BulletEffect> effect = projectile.Get<BulletEffect>()) {
        projectile.tag == "Skill" ? effect->OnHit(object->Position()) : effect->OnHit1(object->Position());
    }
    if (const Handle<DamageSource> source = projectile.Get<DamageSource>()) TakeDamage(source->Dmg);
}

RoutineHandle WeaponTarget::StartContinuousDamage(int damage, Object& source) {
    continuousDamage = true;
    return StartRoutine(DoContinuousDamage(damage, source));
}

// Hits first and waits afterwards, so even a brief contact costs one step: a damage of 5 held for
// about a quarter of a second lands at 0, 0.1 and 0.2 seconds, 15 in all. The source is kept as a
// handle because it may disappear during a wait, and it is checked before each step.
Routine WeaponTarget::DoContinuousDamage(int damage, Handle<Object> source) {
    while (continuousDamage) {
        if (Rules().repeatsNeedSource && !(source && source->IsActive())) {
            continuousDamage = false;
            co_return;
        }
        TakeRepeatedDamage(damage);
        co_await Seconds(0.1f);
    }
}
