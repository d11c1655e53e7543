/*
 * Fills one cell from a definition and a level, then passes clicks outward. Init must run first,
 * since the click handlers and OnSelect read the definition it stores. Select only tells
 * UpgradesManager; the cell's own markers change through OnSelect and OnDeSelect, which both end
 * in ShowSelected.
 */
#include "game/progress/upgrades/UpgradeItem.h"

#include "game/progress/UpgradesManager.h"

const Registered<UpgradeItem> registered;

void UpgradeItem::Describe(TypeInfo<UpgradeItem>& type) {
    type.Field("currentLevels", &UpgradeItem::currentLevels);
    type.Field("icon", &UpgradeItem::icon);
    type.Field("nameText", &UpgradeItem::nameText);
    type.Field("indicator", &UpgradeItem::indicator);
    type.Field("selection", &UpgradeItem::selection);
    type.Field("selected", &UpgradeItem::selected);
    type.Field("select", &UpgradeItem::select);
    type.Field("locked", &UpgradeItem::locked);
    type.Operation("OpenExplaination", &UpgradeItem::OpenExplaination);
    type.Operation("Select", &UpgradeItem::Select);
}

void UpgradeItem::Init(int currentLevel, UpgradeRef definition) {
    upgradeDefinition = std::move(definition);
    icon->sprite = upgradeDefinition->Image;
    nameText->text = upgradeDefinition->Name;
    // Lit pips show the level reached, and visible sockets show the highest one. At level 2 of 5
    // with six pips, pips 0 and 1 light up, sockets 0 to 4 show and the sixth is hidden.
    for (int i = 0; i < std::ssize(currentLevels); ++i) {
        currentLevels[i]->SetActive(i < currentLevel);
        currentLevels[i]->Parent()->SetActive(i < upgradeDefinition->MaxLevel());
    }
    selection->SetActive(upgradeDefinition->IsBullet());
    // For anything but a bullet the lock keeps whatever state the prefab gave it.
    if (upgradeDefinition->IsBullet()) locked->SetActive(!upgradeDefinition->IsOwnedBullet(currentLevel));
    ShowSelected(upgradeDefinition->Id == UpgradesManager::Instance()->SelectedBullet);
}

void UpgradeItem::OpenExplaination() {
    if (OnShowExplanation) OnShowExplanation(upgradeDefinition, this);
}

void UpgradeItem::Select() const {
    UpgradesManager::Instance()->SelectBullet(*upgradeDefinition);
}

void UpgradeItem::OnSelect() const {
    Log::Info("OnSelect {}", upgradeDefinition->Id);
    ShowSelected(true);
}

void UpgradeItem::Unlock() const {
    if (locked) locked->SetActive(false);
}

void UpgradeItem::ShowSelected(bool isSelected) const {
    selected->SetActive(isSelected);
    select->SetActive(!isSelected);
}
