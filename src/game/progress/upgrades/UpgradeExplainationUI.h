/*
 * UpgradesUI::OpenExplaination first puts this popup on screen through UIManager and then calls
 * Init with the stored level, the definition and the cell that asked for it, so the content is set
 * anew at each such opening. SetAvailable and SetNotAvailable hold no logic of their own: both end
 * in ShowBuyButton.
 */
#pragma once

#include "engine/ui/Button.h"
#include "game/progress/upgrades/UpgradeItem.h"
#include "game/ui/screens/UIAimationPopup.h"

/// The popup that describes one upgrade and sells its next level.
class UpgradeExplainationUI final : public Common::UI::UIAimationPopup {
public:
    static void Describe(TypeInfo<UpgradeExplainationUI>& type);

    void Init(int level, UpgradeRef definition, Handle<UpgradeItem> cell);
    void UpdateTexts() const;
    void UpdateAvailable() const;
    void SetAvailable() const { ShowBuyButton(true); }
    void SetNotAvailable() const { ShowBuyButton(false); }
    /// Makes this bullet the selected one.
    void Select() const;
    // Does nothing, so calling it won't bring the popup up; UpgradesUI does that with
    // UIManager::ShowScreen.
    void Show() const {}
    void Hide();

private:
    void Buy();
    bool IsAffordable() const;
    void ShowBuyButton(bool available) const;
    void UpdateSelection() const;
    std::string ValueAt(int level) const;

    Handle<Button> availableButton;
    Handle<Object> notAvailableButton;
    UpgradeRef upgradeDef;
    Handle<Text> nameText;
    Handle<Text> explaination;
    Handle<Text> priceText;
    Handle<Text> currentLevelText;
    Handle<Text> nextLevelText;
    Handle<ClipPlayer> anim;
    Handle<Text> currentValue;
    Handle<Text> nextValue;
    Handle<Image> icon;
    Handle<Object> Selection;
    Handle<UpgradeItem> item;
    int currentLevel = 0;
    Handle<Text> lastLevelText;
    Handle<Text> lastValueText;
    Handle<Object> arrow;
};
