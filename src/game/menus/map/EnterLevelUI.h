#pragma once

#include "engine/ui/Text.h"
#include "game/menus/home/MenuPopup.h"

/// The popup that shows what entering a stage costs, and asks for the go-ahead.
class EnterLevelUI final : public MenuPopup {
public:
    static void Describe(TypeInfo<EnterLevelUI>& type);

    void Init(int energyCost, int coinCost, std::function<void()> onOk, int stage);
    void Open() const;
    /// Withdraws the offer: a Confirm after this does nothing.
    void Close();
    void Confirm();
    /// Points out what is lacking.
    void OnOkDis() const;

private:
    bool HasEnergy() const;
    bool HasCoins() const;

    Handle<Text> energyText;
    Handle<Text> coinText;
    Handle<Text> stageText;
    Handle<Object> kBtn;
    Handle<Object> okBtnDisabled;
    Handle<Object> coinIcon;
    Handle<ClipPlayer> animationE;
    Handle<ClipPlayer> animationC;
    std::function<void()> OnOk;
    int coin = 0;
    int energy = 10;
};
