// The configuration of the daily rewards.
#pragma once

#include <string_view>
#include <vector>

struct DailyRewardData {
    int Day = 0; ///< 1 to 7
    int Coin = 0;
    int Diamond = 0;
};

struct DailyRewardDataList {
    /// Throws when the text is not such a list.
    static DailyRewardDataList FromJson(std::string_view text);

    std::vector<DailyRewardData> Rewards;
};
