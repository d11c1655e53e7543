#pragma once

#include <functional>

#include "game/core/Prelude.h"
#include "game/progress/upgrades/UpgradeDefinition.h"

/// A timed attack that the player buys uses of. It runs once at a time, and reports each run's end once.
class SkillBase : public Behaviour {
public:
    static void Describe(TypeInfo<SkillBase>& type);

    /// Ignored while it is running.
    void StartSkill(std::function<void()> whenEnded);
    void EndSkill();
    /// Cuts it short, as at the hero's death.
    virtual void EndSkillInstant() { EndSkill(); }

protected:
    /// Of one hit, at the level bought.
    int Damage() const;

private:
    virtual void Begin() = 0;
    virtual void End() {}

    UpgradeRef upgradeDef;
    float duration = 5;
    std::function<void()> onEnded;
    bool isStarted = false;
};
