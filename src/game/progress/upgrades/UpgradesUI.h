#pragma once

#include <map>
#include <vector>

#include "engine/ui/RectTransform.h"
#include "game/progress/upgrades/UpgradeItem.h"
#include "game/ui/screens/UIAimationPopup.h"

/// The upgrade screen: a cell for every definition, in four scrolling lists.
class UpgradesUI final : public Common::UI::UIAimationPopup {
public:
    static void Describe(TypeInfo<UpgradesUI>& type);

    void Init(const std::vector<UpgradeRef>& upgradeDefinitions);
    /// Unlocks the definition's cell, from level 1 on.
    void Upgrade(const UpgradeDefinition& upgradeDef, int level) const;
    static void OpenExplaination(const UpgradeRef& upgradeDef, Handle<UpgradeItem> item);
    /// Fits a list to its cells and scrolls it to the top.
    static void SetContentHeight(Handle<RectTransform> root);
    void Close();

    std::map<int, Handle<UpgradeItem>> UpgradeItemDic; ///< by the definition's id

private:
    std::vector<Handle<RectTransform>> upgradeRoots;
    Handle<Object> upgradeItemPrefab;
};
