/*
 * Declares a passive cell: its owner assigns DayIndex, wires ClaimButton and chooses the look.
 */
#pragma once

#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/core/Prelude.h"
#include "game/progress/daily/DailyRewardData.h"

/// One day's cell of the daily reward popup.
class DayItem final : public Behaviour {
public:
    enum class Look { Claimed, Claimable, Disabled };

    static void Describe(TypeInfo<DayItem>& type);

    void Show(Look look) const;
    void Check() const { Show(Look::Claimed); }
    void Activate() const { Show(Look::Claimable); }
    void DeActivate() const { Show(Look::Disabled); }
    // This changes the picture alone; paying the reward and raising progress happen in
    // DailyRewardsManager::OnRewardRecieve, which calls it.
    void OnRecieve() const { Check(); }
    void ShowReward(const DailyRewardData& reward) const;

    Handle<Button> ClaimButton;
    int DayIndex = 0; ///< 1 to 7

private:
    Handle<Object> Claimed;
    Handle<Object> ClaimButtonDisabled;
    Handle<Text> coinText;
    Handle<Text> diamondText;
};
