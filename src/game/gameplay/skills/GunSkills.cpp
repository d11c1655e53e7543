// The skills that fire guns, and the one that is played as a clip.
#include "engine/animation/Animator.h"
#include "game/gameplay/enemies/DamageCarriers.h"
#include "game/gameplay/skills/GunBehaviour.h"
#include "game/gameplay/skills/SkillBase.h"

/// Keeps some guns firing while it runs.
class GunSkill : public SkillBase {
public:
    void EndSkillInstant() override {
        EndSkill();
        for (const auto& gun : gunBehaviours) gun->EndInstant();
    }

protected:
    void OnStart() override {
        for (const auto& gun : gunBehaviours) gun->damage = Damage();
    }
    void Begin() override {
        for (const auto& gun : gunBehaviours) gun->Active();
    }
    void End() override {
        for (const auto& gun : gunBehaviours) gun->DeActive();
    }

    std::vector<Handle<GunBehaviour>> gunBehaviours;
};

/// A centre gun and one at each side.
class Skill1 final : public GunSkill {
public:
    static void Describe(TypeInfo<Skill1>& type) {
        type.Inherit<SkillBase>();
        type.Field("centerGun", &Skill1::centerGun);
        type.Field("leftSideGun", &Skill1::leftSideGun);
        type.Field("rightSideGun", &Skill1::rightSideGun);
    }

private:
    void OnStart() override {
        Log::Info("Starts");
        gunBehaviours = {centerGun, leftSideGun, rightSideGun};
        GunSkill::OnStart();
    }

    Handle<GunBehaviour> centerGun, leftSideGun, rightSideGun;
};

/// Any number of guns.
class Skill2 final : public GunSkill {
public:
    static void Describe(TypeInfo<Skill2>& type) {
        type.Inherit<SkillBase>();
        type.Field("gunBehaviours", &Skill2::gunBehaviours);
    }
};

/// Guns, and an animated effect that hurts whatever stays in it.
class Skill3 final : public GunSkill {
public:
    static void Describe(TypeInfo<Skill3>& type) {
        type.Inherit<SkillBase>();
        type.Field("gunBehaviours", &Skill3::gunBehaviours);
        type.Field("anim", &Skill3::anim);
    }

    void EndSkillInstant() override { EndSkill(); }

    /// When the effect has died away.
    void OnEndSkill() const {
        anim->enabled = false;
        anim->object->SetActive(false);
    }

private:
    void OnStart() override {
        GunSkill::OnStart();
        if (const auto source = anim->object->Get<DamageSource>()) source->Dmg = Damage();
    }

    void Begin() override {
        GunSkill::Begin();
        OnEndSkill(); // the last run's effect may still be dying away
        anim->object->SetActive(true);
        anim->enabled = true;
    }

    void End() override {
        GunSkill::End();
        anim->Play("EndSkill");
    }

    Handle<Animator> anim;
};

/// Receives the event at the end of a Skill3's effect.
class Skill3Listener final : public Behaviour {
public:
    static void Describe(TypeInfo<Skill3Listener>& type) {
        type.Field("skill3", &Skill3Listener::skill3);
        type.Operation("OnEndSkillCompleted", &Skill3Listener::OnEndSkillCompleted);
    }

private:
    void OnEndSkillCompleted() const { skill3->OnEndSkill(); }

    Handle<Skill3> skill3;
};

/// Projectiles of its own, which a clip moves.
class IceBomb final : public SkillBase {
public:
    static void Describe(TypeInfo<IceBomb>& type) {
        type.Inherit<SkillBase>();
        type.Field("animator", &IceBomb::animator);
        type.Field("bullets", &IceBomb::bullets);
        type.Operation("OnSkillFinished", &IceBomb::OnSkillFinished);
    }

private:
    void OnStart() override {
        for (const auto& bullet : bullets) bullet->damageSource->Dmg = Damage();
    }

    void Begin() override {
        animator->enabled = true;
        animator->PlayFrom("StartSkill", 0);
    }

    void OnSkillFinished() const { animator->enabled = false; }

    Handle<Animator> animator;
    std::vector<Handle<BulletBehaviour>> bullets;
};

const Registered<Skill1, Skill2, Skill3, Skill3Listener, IceBomb> registered;
