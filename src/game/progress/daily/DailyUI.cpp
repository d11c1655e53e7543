/*
 * Numbers the cells, fills in their rewards and wires their buttons to OnRewardReceive. What a
 * cell looks like is decided by DailyRewardsManager::LookOf, which UpdatePanel asks again for each
 * cell.
 */
#include "game/progress/daily/DailyUI.h"

#include "game/audio/SoundManager.h"
#include "game/progress/daily/DailyRewardsManager.h"

const Registered<DailyUI> registered;

void DailyUI::Describe(TypeInfo<DailyUI>& type) {
    type.Inherit<UIAimationPopup>();
    type.Field("remainTime", &DailyUI::remainTime);
    type.Field("Items", &DailyUI::Items);
    type.Operation("Close", &DailyUI::Close);
}

void DailyUI::Init() {
    animation->Play("DailyRewardArrival");
    int day = 0;
    for (const Handle<DayItem>& item : Items) {
        item->DayIndex = ++day;
        // A day without a configured reward shows zeros.
        item->ShowReward(DailyRewardsManager::Instance()->RewardOf(day).value_or(DailyRewardData()));
        // Init runs at each opening, so without this a click would call the handler once per past
        // opening.
        item->ClaimButton->onClick.RemoveAllListeners();
        item->ClaimButton->onClick.AddListener(*this, [this, item] { OnRewardReceive(*item); });
    }
    UpdatePanel();
}

void DailyUI::UpdatePanel() const {
    for (const Handle<DayItem>& item : Items) item->Show(DailyRewardsManager::Instance()->LookOf(item->DayIndex));
}

void DailyUI::Close() {
    SoundManager::Instance()->Play_ButtonClick();
    StartRoutine(PlayAnimationAndWait("DailyRewardDeparting"));
}
