#pragma once

#include <functional>
#include <vector>

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/Prelude.h"
#include "game/progress/upgrades/UpgradeDefinition.h"

/// One cell of the upgrade screen.
class UpgradeItem final : public Behaviour {
public:
    static void Describe(TypeInfo<UpgradeItem>& type);

    void Init(int currentLevel, UpgradeRef definition);
    void OpenExplaination();
    /// Makes this cell's bullet the selected one.
    void Select() const;

    void OnSelect() const;
    void OnDeSelect() const { ShowSelected(false); }
    void Unlock() const;
    void ToggleAvailabe(bool avaialble) const { indicator->SetActive(avaialble); }
    /// Lights the pip of the step up from `currentLevel`.
    void UpdateNewLevel(int currentLevel) const { currentLevels.at(currentLevel)->SetActive(true); }

    std::function<void(const UpgradeRef&, Handle<UpgradeItem>)> OnShowExplanation;

private:
    void ShowSelected(bool isSelected) const;

    std::vector<Handle<Object>> currentLevels; // the pips, each in a socket of its own
    Handle<Image> icon;
    Handle<Text> nameText;
    Handle<Object> indicator;
    Handle<Object> selection;
    Handle<Object> selected;
    Handle<Object> select;
    Handle<Object> locked;
    UpgradeRef upgradeDefinition;
};
