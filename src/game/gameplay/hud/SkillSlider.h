// The skill bar of the slow-motion screen.
#pragma once

#include <vector>

#include "game/core/Prelude.h"
#include "game/progress/upgrades/UpgradeDefinition.h"

namespace engine {
class Button;
class Image;
class RectTransform;
class ScrollView;
class Text;
} // namespace engine

/// One cell: it sells uses of a super weapon or skill, and fires one.
class SkillItem final : public Behaviour {
public:
    static void Describe(TypeInfo<SkillItem>& type);

    void Init(UpgradeRef definition);
    void ToggleUseButton(bool isOn) const { UseBtnRoot->SetActive(isOn); }

private:
    void UpdateButtons();
    void BuySkill();
    void UseSkill();
    void ToggleBuy(bool able) const;
    void ToggleUse(bool able) const;
    void OnUseButtonDisabledClick() const;

    Handle<Image> icon;
    int remainUse = 0;
    UpgradeRef upgradeDef;
    Handle<Text> remainUseText, priceText, nameText;
    Handle<Button> UseButton, UseButtonDisabled, BuyButton, BuyButtonDisabled;
    Handle<Object> UseBtnRoot;
};

/// The row of cells, one for each super weapon and skill that is unlocked when the stage starts.
class SkillSlider final : public Behaviour {
public:
    static void Describe(TypeInfo<SkillSlider>& type);

    /// Shows or hides every cell's use button.
    void ToggleUse(bool isOn) const;
    static void OnBuyButtonDisabledClick();

private:
    void OnCreate() override;
    void OnLeft() const;
    void OnRight() const;

    Handle<SkillItem> skillItemPrefab;
    std::vector<UpgradeRef> upgradeDefs;
    Handle<RectTransform> contentRoot;
    std::vector<Handle<SkillItem>> items;
    Handle<ScrollView> rect;
};
