/*
 * Offers a stage for its price in energy and coins and runs a callback if the player accepts. Init
 * must come before Open, because it stores the costs and the callback that the other methods rely
 * on. Confirm uses the offer up, and Close drops it unused.
 */
#include "game/menus/map/EnterLevelUI.h"

#include "game/audio/SoundManager.h"
#include "game/progress/CurrencyManager.h"
#include "game/progress/EnergyManager.h"

const Registered<EnterLevelUI> registered;

void EnterLevelUI::Describe(TypeInfo<EnterLevelUI>& type) {
    type.Inherit<MenuPopup>();
    type.Field("energyText", &EnterLevelUI::energyText);
    type.Field("coinText", &EnterLevelUI::coinText);
    type.Field("stageText", &EnterLevelUI::stageText);
    type.Field("kBtn", &EnterLevelUI::kBtn);
    type.Field("okBtnDisabled", &EnterLevelUI::okBtnDisabled);
    type.Field("coinIcon", &EnterLevelUI::coinIcon);
    type.Field("animationE", &EnterLevelUI::animationE);
    type.Field("animationC", &EnterLevelUI::animationC);
    type.Operation("Close", &EnterLevelUI::Close);
    type.Operation("Confirm", &EnterLevelUI::Confirm);
    type.Operation("OnOkDis", &EnterLevelUI::OnOkDis);
}

void EnterLevelUI::Init(int energyCost, int coinCost, std::function<void()> onOk, int stage) {
    OnOk = std::move(onOk);
    coin = coinCost;
    energy = energyCost;
    stageText->text = fmt::format("STAGE {}", stage);
    energyText->text = std::to_string(energy);
    coinText->text = std::to_string(coin);
    // A cost of zero hides both the number and the icon, as for stage 1, where 200 * (1 - 1) = 0.
    coinText->object->SetActive(coin != 0);
    coinIcon->SetActive(coin != 0);
    // Judged once for each Init: the two buttons do not follow later changes of the balances.
    // Having exactly the cost is enough.
    const bool affordable = HasEnergy() && HasCoins();
    kBtn->SetActive(affordable);
    okBtnDisabled->SetActive(!affordable);
}

bool EnterLevelUI::HasEnergy() const {
    return EnergyManager::Instance()->CurrentEnergy() >= energy;
}

bool EnterLevelUI::HasCoins() const {
    return CurrencyManager::Instance()->Coin() >= coin;
}

void EnterLevelUI::Open() const {
    SoundManager::Instance()->Play_ButtonClick();
    PlayOpening();
}

void EnterLevelUI::Close() {
    OnOk = nullptr;
    PlayClosing();
}

void EnterLevelUI::Confirm() {
    // The copy is needed because Close empties OnOk before the call. Closing first also means that
    // a second Confirm finds no callback and does nothing.
    if (const auto enter = OnOk) {
        Close();
        enter();
    }
}

void EnterLevelUI::OnOkDis() const {
    // The two checks are independent, so a player short of both sees both animations, with a
    // single sound.
    if (!HasEnergy()) {
        Log::Info("{}", EnergyManager::Instance()->CurrentEnergy());
        animationE->Play("NotEnoughUse");
    }
    if (!HasCoins()) animationC->Play("NotEnoughUse");
    SoundManager::Instance()->Play_NotEnoughStars();
}
