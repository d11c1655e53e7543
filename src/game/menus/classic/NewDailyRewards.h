#pragma once

#include <array>
#include <vector>

#include "engine/services/DateTime.h"
#include "game/core/Prelude.h"

namespace engine {
class Text;
}

/// The hangar's reward for coming back on consecutive days: stars on five, and on the sixth a super weapon or more
/// stars.
class NewDailyRewards final : public Behaviour {
public:
    static constexpr int LastDay = 6;
    static constexpr std::array<int, LastDay + 1> DailyRewardAmount{0, 100, 200, 300, 400, 500, 1000};

    static void Describe(TypeInfo<NewDailyRewards>& type);

    void Collect() { LevelReward == LastDay ? TakeSixthReward() : TakeReward(); }
    void TakeReward();
    void TakeSixthReward();
    static void SetActiveDay(int dayNumber);
    void ShowDailyReward(int /*currentDayReward*/) {}

    static inline int LevelReward = 0; ///< the day of the streak; 0 before the first

private:
    void OnStart() override;
    void OnApplicationPause(bool paused) override;
    void OnApplicationQuit() override;

    Routine ShowDay(int day);
    void PayStars();
    Routine moneyCounter();
    static void HideAfterSixtDay();
    void CheckForRate() {}

    bool rewardCompleted = false;
    std::vector<int> availableSixthReward; ///< indexes into the table of prizes
    int sixDayCount = 1;                   ///< how many weapons the sixth day gives
    Handle<Text> moneyText;
    DateTime quitTime;
};
