#pragma once

#include <optional>
#include <string>

#include "engine/services/DateTime.h"
#include "game/core/Singletons.h"
#include "game/progress/daily/DailyUI.h"

/// One reward for each calendar day, taken in order from a row of seven that starts afresh every week.
class DailyRewardsManager final : public Common::Singleton<DailyRewardsManager> {
public:
    static void Describe(TypeInfo<DailyRewardsManager>& type);

    void OpenDailyRewardPanel();
    /// Opens it as soon as no other popup is in the way.
    void AutoOpenDailyRewardPanel();
    void CloseDailyRewardPanel() const;

    /// The claim. Does nothing unless that day's cell is claimable.
    void OnRewardRecieve(const DayItem& day);
    static void ClaimReward(const DailyRewardData& dailyRewardsData);
    std::optional<DailyRewardData> RewardOf(int day) const;
    DayItem::Look LookOf(int day);

    static bool IsClaimToday();
    /// The stored key that marks a day as claimed.
    static std::string GetKey(DateTime date);
    DateTime GetNextDay();
    DateTime GetNextWeek();
    void AddDay();
    void AddWeek();

    void LoadConfig();
    void CalculateDailyReward();
    void UpdatePanel();

    const std::string& NextWeekRemainText() const { return _remainTimeText; }
    int Progress() const { return progress; }

    Event<> onClaimed;

private:
    void OnStart() override;
    Routine Countdown();
    Routine OpenWhenClear();
    void ResetWeek();
    void SetProgress(int claims);
    void SetNextDay(DateTime midnight);
    bool IsRewardWaiting();

    Handle<Object> indicator;
    std::string _remainTimeText;
    std::optional<std::vector<DailyRewardData>> _rewardList;
    Handle<DailyUI> _dailyUI;
    RoutineHandle opening;
    int progress = 0;     // claims this week
    bool updated = false; // the countdown has opened the popup for a new day
    DateTime nextWeek;    // the midnight at which the week resets
    DateTime nextDay;     // the midnight after which the next claim is allowed
};
