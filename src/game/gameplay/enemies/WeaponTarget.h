#pragma once

#include "game/core/Prelude.h"

/// Whatever the hero can shoot. It turns a contact with one of the hero's weapons into damage, by the weapon's tag.
class WeaponTarget : public Behaviour {
public:
    /// Where the kinds of target differ. The defaults are those of a boss's parts.
    struct HitRules {
        /// Shots of all three guns count as the main gun's, plus any DamageSource of their own.
        bool allGunsAsMain = false;
        bool shield = false;
        bool skills = true;
        bool continuousSkills = false;
        /// Repeating damage also ends when its weapon is switched off.
        bool repeatsNeedSource = true;
    };

    /// What ramming does to an enemy, with the shield or without.
    static constexpr int RammingDamage = 5000;

    virtual void TakeDamage(int damage) = 0;

    void OnContactEnter(Collider& other) override;
    void OnContactStay(Collider& other) override;
    void OnContactExit(Handle<Collider> other) override;

protected:
    virtual HitRules Rules() const { return {}; }
    virtual bool CanBeHit() const { return true; }
    /// One step of repeating damage.
    virtual void TakeRepeatedDamage(int damage) { TakeDamage(damage); }

    /// Damage is repeating. The end of any contact clears it, which ends every repeat at its next step.
    bool continuousDamage = false;

private:
    void HitByBullet(Object& bullet, int gunDamage);
    void HitBySkill(Object& projectile);
    RoutineHandle StartContinuousDamage(int damage, Object& source);
    Routine DoContinuousDamage(int damage, Handle<Object> source);

    RoutineHandle continuous; ///< the repeat of a continuous skill, of which one runs at most
};
