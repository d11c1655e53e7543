#pragma once

#include <map>
#include <string>
#include <vector>

#include "game/core/Singletons.h"
#include "game/progress/upgrades/UpgradeDefinition.h"

/// The remaining uses of the super weapons and skills. It sells them for coins, and outlives scene loads.
class SkillManager final : public Core::Singleton::AbstractSingleton<SkillManager> {
public:
    static void Describe(TypeInfo<SkillManager>& type);

    int GetRemainUseOf(const UpgradeDefinition& upgradeDef) const { return skillUseDic.at(upgradeDef.Key); }
    static bool IsAbleToBuy(const UpgradeDefinition& upgradeDef, int amount);
    static bool IsUnlocked(const UpgradeDefinition& upgradeDef);
    /// Does nothing when the coins do not suffice.
    void BuySkill(const UpgradeDefinition& upgradeDef, int amount);
    /// Spends one use, if there is one.
    void UseSkill(const UpgradeDefinition& upgradeDef);

    /// A use has been spent: the hero's controller starts the weapon or skill.
    Event<const UpgradeDefinition&> SkillUsed;

private:
    void OnCreate() override;
    void SetUses(const UpgradeDefinition& upgradeDef, int uses);

    std::map<std::string, int> skillUseDic; // by key
    std::vector<UpgradeRef> upgradeDefs;
};
