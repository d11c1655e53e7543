/*
 * Shows one upgrade in detail and handles buying its next level or selecting it as the bullet.
 * Init binds the popup to a definition, its level and its cell in the list, and must run before
 * the other methods, which use those members. Buy checks the coins, raises currentLevel, passes
 * the new level to UpgradesManager, takes the price from CurrencyManager and then redraws. The
 * popup works from its own currentLevel and does not read the level back from the store.
 */
#include "game/progress/upgrades/UpgradeExplainationUI.h"

#include "game/audio/SoundManager.h"
#include "game/progress/CurrencyManager.h"
#include "game/progress/UpgradesManager.h"

const Registered<UpgradeExplainationUI> registered;

void UpgradeExplainationUI::Describe(TypeInfo<UpgradeExplainationUI>& type) {
    type.Inherit<UIAimationPopup>();
    type.Field("availableButton", &UpgradeExplainationUI::availableButton);
    type.Field("notAvailableButton", &UpgradeExplainationUI::notAvailableButton);
    type.Field("nameText", &UpgradeExplainationUI::nameText);
    type.Field("explaination", &UpgradeExplainationUI::explaination);
    type.Field("priceText", &UpgradeExplainationUI::priceText);
    type.Field("currentLevelText", &UpgradeExplainationUI::currentLevelText);
    type.Field("nextLevelText", &UpgradeExplainationUI::nextLevelText);
    type.Field("anim", &UpgradeExplainationUI::anim);
    type.Field("currentValue", &UpgradeExplainationUI::currentValue);
    type.Field("nextValue", &UpgradeExplainationUI::nextValue);
    type.Field("icon", &UpgradeExplainationUI::icon);
    type.Field("Selection", &UpgradeExplainationUI::Selection);
    type.Field("lastLevelText", &UpgradeExplainationUI::lastLevelText);
    type.Field("lastValueText", &UpgradeExplainationUI::lastValueText);
    type.Field("arrow", &UpgradeExplainationUI::arrow);
    type.Operation("Select", &UpgradeExplainationUI::Select);
    type.Operation("Hide", &UpgradeExplainationUI::Hide);
}

void UpgradeExplainationUI::Init(int level, UpgradeRef definition, Handle<UpgradeItem> cell) {
    currentLevel = level;
    upgradeDef = std::move(definition);
    item = cell;
    nameText->text = upgradeDef->Name;
    explaination->text = upgradeDef->Explaination;
    icon->sprite = upgradeDef->Image;
    // Init can run again for another upgrade; a listener left over would make one click buy twice.
    availableButton->onClick.RemoveAllListeners();
    availableButton->onClick.AddListener(*this, [this] { Buy(); });
    UpdateTexts();
    UpdateAvailable();
    UpdateSelection();
    anim->Play("ExplainationShow");
}

void UpgradeExplainationUI::UpdateTexts() const {
    // The last level has no next price or value, so reading either with at() would throw; a
    // separate pair of texts is shown instead. With three prices, level 2 shows LV2, LV3 and the
    // third price, while level 3 shows MAX.
    const bool atLast = currentLevel == upgradeDef->MaxLevel();
    arrow->SetActive(!atLast);
    for (const auto& text : {currentLevelText, nextLevelText, currentValue, nextValue})
        text->object->SetActive(!atLast);
    for (const auto& text : {lastLevelText, lastValueText}) text->object->SetActive(atLast);
    if (atLast) {
        priceText->text = "MAX";
        lastValueText->text = ValueAt(currentLevel);
    } else {
        priceText->text = std::to_string(upgradeDef->PriceSteps.at(currentLevel));
        currentLevelText->text = fmt::format("LV{}", currentLevel);
        nextLevelText->text = fmt::format("LV{}", currentLevel + 1);
        currentValue->text = ValueAt(currentLevel);
        nextValue->text = ValueAt(currentLevel + 1);
    }
}

std::string UpgradeExplainationUI::ValueAt(int level) const {
    // A value of 15 with the unit "s" gives " ( 15 s )".
    return fmt::format(" ( {} {} )", upgradeDef->Value.at(level), upgradeDef->unit);
}

bool UpgradeExplainationUI::IsAffordable() const {
    // This is false at the last level whatever the balance, so a finished upgrade shows
    // notAvailableButton.
    return upgradeDef->IsAffordable(currentLevel, CurrencyManager::Instance()->Coin());
}

void UpgradeExplainationUI::UpdateAvailable() const {
    IsAffordable() ? SetAvailable() : SetNotAvailable();
}

void UpgradeExplainationUI::ShowBuyButton(bool available) const {
    availableButton->object->SetActive(available);
    notAvailableButton->SetActive(!available);
}

void UpgradeExplainationUI::UpdateSelection() const {
    const bool isSelected = upgradeDef->Id == UpgradesManager::Instance()->SelectedBullet;
    // The default bullet can be selected at level 0, other bullets from level 1. Upgrades that are
    // not bullets, and the bullet already in use, get no selection button.
    Selection->SetActive(upgradeDef->IsOwnedBullet(currentLevel) && !isSelected);
}

void UpgradeExplainationUI::Buy() {
    if (IsAffordable()) {
        // The price has to be read before currentLevel rises, or the player would pay for the
        // following step, and at() would throw on the last one.
        const int price = upgradeDef->PriceSteps.at(currentLevel);
        item->UpdateNewLevel(currentLevel);
        ++currentLevel;
        SoundManager::Instance()->Play_CollectCoin();
        Log::Info("current Level: {}", currentLevel);
        // The level is stored before the coins are taken, so a recount set off by the coin change
        // already sees the new level.
        UpgradesManager::Instance()->Upgrade(*upgradeDef, currentLevel);
        CurrencyManager::Instance()->SubCoin(price);
        // Buying the first level of a bullet makes it selectable, so the button may have to appear
        // now.
        UpdateSelection();
    }
    // With prices 100 and 200 and 250 coins, buying at level 0 leaves 150: the price now reads 200
    // and the buy button gives way to notAvailableButton. The redraw also follows a refused
    // purchase, which corrects an outdated button.
    UpdateTexts();
    UpdateAvailable();
}

void UpgradeExplainationUI::Select() const {
    UpgradesManager::Instance()->SelectBullet(*upgradeDef);
    // The bullet has just become the selected one, so UpdateSelection would hide the button too.
    Selection->SetActive(false);
}

void UpgradeExplainationUI::Hide() {
    StartRoutine(PlayAnimationAndWait("ExplainationClose"));
}
