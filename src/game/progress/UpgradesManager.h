#pragma once

#include <vector>

#include "game/core/Singletons.h"
#include "game/progress/upgrades/UpgradeDefinition.h"

class UpgradesUI;

/// The levels bought and the bullet selected. The store holds them; this lives with its scene.
class UpgradesManager final : public Core::Singleton::AbstractSingleton<UpgradesManager> {
public:
    static constexpr std::string_view SelectedBulletKey = "SELECTED_BULLET";

    static void Describe(TypeInfo<UpgradesManager>& type);

    int GetLevelById(int id) const;
    /// The value at the level bought; -1 for an unknown id.
    int GetValueById(int id) const;
    /// Null for an unknown id.
    UpgradeRef GetDefById(int id) const;

    /// Records a level. Checking and taking its price is for the caller.
    void Upgrade(const UpgradeDefinition& upgradeDef, int level) const;
    void SelectBullet(const UpgradeDefinition& upgradeDef);

    void ShowUpgradesUI();
    /// Recounts the upgrades that the coins pay for, in the menus only.
    void UpdateAvailableUpgrade();
    int AvailableUpgradeCount() const { return availableUpgradeCount; }

    bool HasSkill = false; ///< whether the stage shows its skill shop
    int SelectedBullet = UpgradeDefinition::DefaultBulletId;

private:
    void OnCreate() override;
    void OnValidate() const override;
    void LoadSelectedBullet();

    std::vector<UpgradeRef> upgradeDefinitions;
    int availableUpgradeCount = 0;
    Handle<UpgradesUI> _upgradesUI;
};
