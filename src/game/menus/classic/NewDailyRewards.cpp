/*
 * Gives a reward for coming back on consecutive days. OnStart compares today with the stored quit
 * time and picks the day, ShowDay waits for a free home screen and opens the panel, and then
 * TakeReward or TakeSixthReward pays, guarded by the shared rewardCompleted. Pausing, quitting and
 * showing the reward each record the time again, which is what the next start measures from.
 */
#include "game/menus/classic/NewDailyRewards.h"

#include "engine/animation/ClipPlayer.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/menus/classic/Shop.h"
#include "game/menus/classic/StarCount.h"
#include "game/menus/map/StageEntry.h"
#include "game/progress/Amounts.h"
#include "game/ui/screens/Modal.h"

namespace {

const Registered<NewDailyRewards> registered;

constexpr int MostWeapons = 4;

// The pointers lead to Shop's static fields, so the table is constant while the values read
// through it are current. Both stay null for stars.
struct Prize {
    std::string_view picture;
    const int* level = nullptr; ///< of the weapon, which must be owned
    int* count = nullptr;
};

constexpr std::array<Prize, 5> Prizes{{
    {"ReferenceStars"},
    {"ReferenceBlades", &Shop::currentStateBlades, &Shop::bladesNumber},
    {"ReferenceBomb", &Shop::currentStateBomb, &Shop::bombNumber},
    {"ReferenceLaser", &Shop::currentStateLaser, &Shop::laserNumber},
    {"ReferenceTesla", &Shop::currentStateTesla, &Shop::teslaNumber},
}};

ClipPlayer& Holder(std::string_view name) {
    return *Scenes::At(name)->At("AnimationHolder")->Require<ClipPlayer>();
}

ClipPlayer& Cell(int day) {
    return Holder(fmt::format("Day{}Holder", day));
}

} // namespace

void NewDailyRewards::Describe(TypeInfo<NewDailyRewards>& type) {
    type.Operation("Collect", &NewDailyRewards::Collect);
    type.Operation("TakeReward", &NewDailyRewards::TakeReward);
    type.Operation("TakeSixthReward", &NewDailyRewards::TakeSixthReward);
    type.Operation("HideAfterSixtDay", &NewDailyRewards::HideAfterSixtDay);
    type.Operation("CheckForRate", &NewDailyRewards::CheckForRate);
    type.Static(LevelReward);
}

void NewDailyRewards::OnStart() {
    // One more than last time, up to four: a stored 0 gives 1, 3 gives 4, and 4 stays 4.
    sixDayCount = std::min(Store::GetIntWithin("SixDayCount", 0, MostWeapons) + 1, MostWeapons);
    Cell(LastDay).object->At("RewardText")->Require<Text>()->text = fmt::format("{}x", sixDayCount);
    moneyText = Scenes::At("StarsNumberText")->Require<Text>();
    moneyText->text = std::to_string(Shop::stars);
    LevelReward = Store::GetIntWithin("LevelReward", 0, LastDay);
    // With no quit time there is nothing to measure from, so the count starts at 0 and no reward
    // is shown.
    if (!Store::Has(StageEntry::TimeKey)) {
        Store::SetInt("LevelReward", LevelReward = 0);
        Store::Save();
        return;
    }
    const auto parsed = DateTime::Parse(Store::GetString(StageEntry::TimeKey));
    if (!parsed) return Log::Warning("The stored \"VremeQuit\" is not a date");

    quitTime = *parsed;
    const int daysAway = DateTime::Now().DayNumber() - quitTime.DayNumber();
    // Still the same day, or a clock set back: no reward.
    if (daysAway < 1) return CallAfter("CheckForRate", 1);
    // Exactly one day away moves on, so after day 2 comes day 3. A longer gap, or a finished last
    // day, starts again at 1.
    StartRoutine(ShowDay(daysAway == 1 && LevelReward < LastDay ? LevelReward + 1 : 1));
}

Routine NewDailyRewards::ShowDay(int day) {
    co_await Modal::UntilTheHomeScreenIsFree();
    LevelReward = day;
    // Written again, since the stars may have changed during the wait.
    moneyText->text = std::to_string(Shop::stars);
    Holder("DailyRewardHolder").Play("DailyRewardArrival");
    SetActiveDay(day);
    Cell(day).Play();
    Store::SetInt("LevelReward", day);
    StageEntry::RecordTime(); // or the same night would count again the next time the menu is loaded
}

void NewDailyRewards::SetActiveDay(int dayNumber) {
    Cell(dayNumber).object->At("DailyRewardImage")->Require<Image>()->color = Color();
}

void NewDailyRewards::TakeReward() {
    // The exchange sets the flag and returns its old value, so a second tap ends here.
    if (std::exchange(rewardCompleted, true)) return;
    if (LevelReward != LastDay) PayStars();
}

void NewDailyRewards::TakeSixthReward() {
    if (std::exchange(rewardCompleted, true)) return;
    // Starts at 1 because entry 0 is the stars, the fallback when no weapon is owned. With just
    // the bomb and tesla owned the list is 2 and 4, and the draw is between them.
    for (int weapon = 1; weapon < std::ssize(Prizes); ++weapon) {
        if (*Prizes[weapon].level > 0) availableSixthReward.push_back(weapon);
    }
    if (availableSixthReward.empty()) availableSixthReward.push_back(0);
    const Prize& prize = Prizes[availableSixthReward[Random::Range(0, static_cast<int>(availableSixthReward.size()))]];

    ClipPlayer& showcase = Holder("PowerUpCollect");
    showcase.object->At("Prize/PowerUp")->Require<Image>()->sprite =
        Scenes::At(prize.picture)->Require<Image>()->sprite;
    const int amount = prize.count ? sixDayCount : DailyRewardAmount[LastDay];
    showcase.object->At("Prize/SixDayCountText")->Require<Text>()->text = fmt::format("{}x", amount);
    if (prize.count) {
        Shop::LoadHeroState();
        *prize.count = AddAmounts(*prize.count, amount);
        Shop::SaveHeroState();
        // The star path closes the panel at the end of moneyCounter; a weapon has no counter, so a
        // timer does it.
        CallAfter("HideAfterSixtDay", 2);
    } else {
        PayStars();
    }
    Store::SetInt("SixDayCount", sixDayCount);
    showcase.Play();
}

void NewDailyRewards::PayStars() {
    Shop::AddStars(DailyRewardAmount[LevelReward]);
    StartRoutine(moneyCounter(), "moneyCounter");
}

Routine NewDailyRewards::moneyCounter() {
    co_await CountStars(moneyText, Shop::stars);
    moneyText->text = std::to_string(Shop::stars);
    co_await Seconds(0.2f);
    ShopNotificationClass::Recount();
    Holder("DailyRewardHolder").Play("DailyRewardDeparting");
}

void NewDailyRewards::HideAfterSixtDay() {
    Holder("DailyRewardHolder").Play("DailyRewardDeparting");
    Log::Info("ULAZIVAC 3");
}

void NewDailyRewards::OnApplicationPause(bool paused) {
    // A paused mobile game can be ended without a quit event, so the time is kept here too.
    if (paused) StageEntry::RecordTime();
}

void NewDailyRewards::OnApplicationQuit() {
    StageEntry::RecordTime();
}
