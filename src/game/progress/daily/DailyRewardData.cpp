/*
 * Builds the reward list from JSON: a missing "Rewards" throws, while a field missing from an
 * entry becomes 0.
 */
#include "game/progress/daily/DailyRewardData.h"

#include <nlohmann/json.hpp>

DailyRewardDataList DailyRewardDataList::FromJson(std::string_view text) {
    const auto document = nlohmann::json::parse(text);
    DailyRewardDataList list;
    for (const auto& entry : document.at("Rewards")) {
        list.Rewards.push_back({entry.value("Day", 0), entry.value("Coin", 0), entry.value("Diamond", 0)});
    }
    return list;
}
