/*
 * Builds one cell per definition, puts it in the list for its type and keeps it in UpgradeItemDic,
 * where Upgrade later finds it by id. Each cell gets OpenExplaination as its callback, so a click
 * on a cell comes back here and opens the popup with the level stored at that moment.
 */
#include "game/progress/upgrades/UpgradesUI.h"

#include "engine/ui/ScrollView.h"
#include "game/audio/SoundManager.h"
#include "game/progress/upgrades/UpgradeExplainationUI.h"
#include "game/ui/screens/UIManager.h"

namespace {

const Registered<UpgradesUI> registered;

constexpr float CellHeight = 175;
constexpr float CellSpacing = 20;

// Type 4 shares list 1; any other type number is itself the index into upgradeRoots, and one
// beyond the end makes at() throw in Init.
constexpr int ListOf(int typeId) {
    return typeId == 4 ? 1 : typeId;
}

} // namespace

void UpgradesUI::Describe(TypeInfo<UpgradesUI>& type) {
    type.Inherit<UIAimationPopup>();
    type.Field("upgradeRoots", &UpgradesUI::upgradeRoots);
    type.Field("upgradeItemPrefab", &UpgradesUI::upgradeItemPrefab);
    type.Operation("Close", &UpgradesUI::Close);
}

void UpgradesUI::Init(const std::vector<UpgradeRef>& upgradeDefinitions) {
    animation->Play("DailyRewardArrival");
    for (const UpgradeRef& definition : upgradeDefinitions) {
        const Handle<Object> list = upgradeRoots.at(ListOf(definition->TypeId))->object;
        const Handle<UpgradeItem> cell = upgradeItemPrefab->Instantiate(list)->Require<UpgradeItem>();
        cell->Init(definition->StoredLevel(), definition);
        cell->OnShowExplanation = OpenExplaination;
        UpgradeItemDic.emplace(definition->Id, cell);
    }
    // The heights come from the child counts, so this has to wait until the cells are in place.
    for (const auto& root : upgradeRoots) SetContentHeight(root);
}

void UpgradesUI::SetContentHeight(Handle<RectTransform> root) {
    if (!root) return;
    // Three cells give (175 + 20) * 3 - 1 = 584. The list's parent must carry the ScrollView.
    root->sizeDelta.y = (CellHeight + CellSpacing) * static_cast<float>(root->object->ChildCount()) - 1;
    root->object->Parent()->Require<ScrollView>()->SetNormalizedPosition({0, 1});
}

// Level 0 changes nothing. From level 1 on, the id must belong to a cell made by Init, or at()
// throws.
void UpgradesUI::Upgrade(const UpgradeDefinition& upgradeDef, int level) const {
    if (level >= 1) UpgradeItemDic.at(upgradeDef.Id)->Unlock();
}

void UpgradesUI::OpenExplaination(const UpgradeRef& upgradeDef, Handle<UpgradeItem> item) {
    SoundManager::Instance()->Play_ButtonClick();
    const auto popup = Common::UI::UIManager::Instance()->ShowScreen<UpgradeExplainationUI>(0);
    const int level = upgradeDef->StoredLevel();
    Log::Info("{}Id:{}", level, upgradeDef->Id);
    popup->Init(level, upgradeDef, item);
}

void UpgradesUI::Close() {
    StartRoutine(PlayAnimationAndWait("DailyRewardDeparting"));
}
