/*
 * Draws one day's cell from a look and a reward, without deciding or storing anything itself.
 */
#include "game/progress/daily/DayItem.h"

const Registered<DayItem> registered;

void DayItem::Describe(TypeInfo<DayItem>& type) {
    type.Field("Claimed", &DayItem::Claimed);
    type.Field("ClaimButton", &DayItem::ClaimButton);
    type.Field("ClaimButtonDisabled", &DayItem::ClaimButtonDisabled);
    type.Field("coinText", &DayItem::coinText);
    type.Field("diamondText", &DayItem::diamondText);
}

void DayItem::Show(Look look) const {
    // Each look switches on one of the three objects and switches off the other two, so no earlier
    // look has to be undone.
    Claimed->SetActive(look == Look::Claimed);
    ClaimButton->object->SetActive(look == Look::Claimable);
    ClaimButtonDisabled->SetActive(look == Look::Disabled);
}

void DayItem::ShowReward(const DailyRewardData& reward) const {
    coinText->text = std::to_string(reward.Coin);
    diamondText->text = std::to_string(reward.Diamond);
}
