/*
 * Decides which daily reward can be claimed, pays it and keeps the schedule in the store. OnStart
 * loads the rewards, restores progress and dates, refreshes the panel and starts a countdown that
 * checks for a new day or week every second. A click in the panel comes back through
 * OnRewardRecieve, which pays, records the claim and moves nextDay to tomorrow. The members
 * progress, nextDay and nextWeek mirror stored values, so change them through SetProgress,
 * SetNextDay and AddWeek.
 */
#include "game/progress/daily/DailyRewardsManager.h"

#include "game/audio/SoundManager.h"
#include "game/progress/CurrencyManager.h"
#include "game/progress/StoredDate.h"
#include "game/ui/screens/Modal.h"
#include "game/ui/screens/UIManager.h"

namespace {

const Registered<DailyRewardsManager> registered;

constexpr std::string_view nextDayKey = "nextday";
constexpr std::string_view nextWeekKey = "nextweek";
constexpr std::string_view progressKey = "progress";
constexpr int DaysInWeek = 7;

DateTime Today() {
    return DateTime::Now().Date();
}

std::string RemainText(DateTime weekEnd) {
    // Hours are not wrapped into days and nothing is padded with zeros: 93784 seconds gives
    // 26:3:4.
    const auto seconds = static_cast<std::int64_t>(weekEnd.SecondsSince(DateTime::Now()));
    return fmt::format("Reset in: {}:{}:{}", seconds / 3600, seconds / 60 % 60, seconds % 60);
}

} // namespace

void DailyRewardsManager::Describe(TypeInfo<DailyRewardsManager>& type) {
    type.Field("indicator", &DailyRewardsManager::indicator);
    type.Field("onClaimed", &DailyRewardsManager::onClaimed);
    type.Operation("OpenDailyRewardPanel", &DailyRewardsManager::OpenDailyRewardPanel);
    type.Operation("CloseDailyRewardPanel", &DailyRewardsManager::CloseDailyRewardPanel);
}

void DailyRewardsManager::OnStart() {
    LoadConfig();
    // The dates have to be settled before Countdown starts, because its first pass already
    // compares nextWeek with the clock.
    CalculateDailyReward();
    UpdatePanel();
    StartRoutine(Countdown());
}

void DailyRewardsManager::LoadConfig() {
    if (const auto text = Resources::LoadText("Configs/DailyReward")) {
        _rewardList = DailyRewardDataList::FromJson(*text).Rewards;
    } else {
        Log::Error("Missing reward_config.json!");
    }
}

void DailyRewardsManager::CalculateDailyReward() {
    SetProgress(Store::GetIntWithin(progressKey, 0, DaysInWeek));
    // Today's midnight has normally passed already, so on a first run the first reward can be
    // claimed at once.
    if (!ReadStoredDate(nextDayKey)) SetNextDay(Today());
    if (!ReadStoredDate(nextWeekKey)) {
        AddWeek();
    } else if (DateTime::Now() > GetNextWeek()) {
        // Both calls are needed: without the new week end, the same expired date would reset
        // progress again at the next start.
        SetProgress(0);
        AddWeek();
    }
}

void DailyRewardsManager::UpdatePanel() {
    Log::Info("progress: {}", progress);
    if (_dailyUI) _dailyUI->UpdatePanel();
    if (IsRewardWaiting()) {
        Log::Info("Here");
        AutoOpenDailyRewardPanel();
        indicator->SetActive(true);
    }
}

Routine DailyRewardsManager::Countdown() {
    for (;;) {
        const DateTime now = DateTime::Now();
        // The week is tested first, so an expired week resets instead of merely opening a new day.
        // ResetWeek moves nextWeek seven days on, which keeps this branch from running again a
        // second later.
        if (nextWeek < now) {
            ResetWeek();
        } else if (nextDay != DateTime() && nextDay < now && !updated) {
            Log::Info("Here5");
            AutoOpenDailyRewardPanel();
            indicator->SetActive(IsRewardWaiting());
            updated = true;
        }
        _remainTimeText = RemainText(nextWeek);
        if (_dailyUI) _dailyUI->SetRemainTimeText(_remainTimeText);
        co_await RealSeconds(1);
    }
}

void DailyRewardsManager::ResetWeek() {
    AddWeek();
    // Setting nextDay back to today lets the new week's first reward be claimed without waiting
    // for another midnight.
    SetNextDay(Today());
    SetProgress(0);
    Log::Info("Here3");
    AutoOpenDailyRewardPanel();
    indicator->SetActive(true);
    UpdatePanel();
}

// With progress at 2, days 1 and 2 are claimed, day 3 is the candidate, and days 4 to 7 are
// disabled. The candidate stays disabled until the clock is past nextDay.
DayItem::Look DailyRewardsManager::LookOf(int day) {
    if (day <= progress) return DayItem::Look::Claimed;
    if (day > progress + 1 || DateTime::Now() <= GetNextDay()) return DayItem::Look::Disabled;
    // The mark for today's date blocks a second claim on that date even if nextDay has passed.
    return IsClaimToday() ? DayItem::Look::Claimed : DayItem::Look::Claimable;
}

bool DailyRewardsManager::IsRewardWaiting() {
    // The bound matters because LookOf has no upper limit: after seven claims it could call day 8
    // claimable.
    return progress < DaysInWeek && LookOf(progress + 1) == DayItem::Look::Claimable;
}

void DailyRewardsManager::OpenDailyRewardPanel() {
    SoundManager::Instance()->Play_ButtonClick();
    _dailyUI = Common::UI::UIManager::Instance()->ShowScreen<DailyUI>(0);
    _dailyUI->OnRewardReceive = [manager = Handle(this)](const DayItem& day) { manager->OnRewardRecieve(day); };
    _dailyUI->SetRemainTimeText(_remainTimeText);
    _dailyUI->Init();
}

void DailyRewardsManager::AutoOpenDailyRewardPanel() {
    if (_dailyUI) {
        OpenDailyRewardPanel();
    } else if (!opening) {
        opening = StartRoutine(OpenWhenClear());
    }
}

Routine DailyRewardsManager::OpenWhenClear() {
    co_await Modal::UntilNoneIsOpen();
    OpenDailyRewardPanel();
}

void DailyRewardsManager::CloseDailyRewardPanel() const {
    SoundManager::Instance()->Play_ButtonClick();
    Common::UI::UIManager::Instance()->ReleaseUI(_dailyUI, true);
}

void DailyRewardsManager::OnRewardRecieve(const DayItem& day) {
    // The look is worked out again here rather than taken from the cell, so a second click on the
    // same day does nothing once progress has moved on.
    if (!_rewardList || LookOf(day.DayIndex) != DayItem::Look::Claimable) return;
    if (const auto reward = RewardOf(day.DayIndex)) ClaimReward(*reward);
    SoundManager::Instance()->Play_ButtonClick();
    SoundManager::Instance()->Play_CollectCoin();
    day.OnRecieve();
    indicator->SetActive(false);
    SetProgress(progress + 1);
    Store::SetInt(GetKey(Today()), 1);
    Store::Save();
    Log::Info("claim: {}", progress);
    // This lets the countdown announce the next day. A claim at 15:00 also moves nextDay to the
    // coming midnight, so the popup does not open again before then.
    updated = false;
    AddDay();
    onClaimed();
}

std::optional<DailyRewardData> DailyRewardsManager::RewardOf(int day) const {
    if (!_rewardList) return std::nullopt;
    const auto found = std::ranges::find(*_rewardList, day, &DailyRewardData::Day);
    return found == _rewardList->end() ? std::nullopt : std::optional(*found);
}

void DailyRewardsManager::ClaimReward(const DailyRewardData& dailyRewardsData) {
    CurrencyManager::Instance()->AddCoin(dailyRewardsData.Coin);
    CurrencyManager::Instance()->AddDiamond(dailyRewardsData.Diamond);
}

bool DailyRewardsManager::IsClaimToday() {
    return Store::Has(GetKey(Today()));
}

std::string DailyRewardsManager::GetKey(DateTime date) {
    return date.Date().ToString() + "unq";
}

DateTime DailyRewardsManager::GetNextDay() {
    // The store takes precedence; the member is the fallback when the stored text is missing or
    // malformed.
    nextDay = ReadStoredDate(nextDayKey).value_or(nextDay);
    return nextDay;
}

DateTime DailyRewardsManager::GetNextWeek() {
    nextWeek = ReadStoredDate(nextWeekKey).value_or(nextWeek);
    return nextWeek;
}

void DailyRewardsManager::AddDay() {
    SetNextDay(Today().AddDays(1));
}

void DailyRewardsManager::AddWeek() {
    // A week begun on the 1st, at whatever hour, ends at the midnight that opens the 8th.
    nextWeek = Today().AddDays(DaysInWeek);
    WriteStoredDate(nextWeekKey, nextWeek);
}

void DailyRewardsManager::SetNextDay(DateTime midnight) {
    nextDay = midnight;
    WriteStoredDate(nextDayKey, nextDay);
}

void DailyRewardsManager::SetProgress(int claims) {
    progress = claims;
    Store::SetInt(progressKey, progress);
}
