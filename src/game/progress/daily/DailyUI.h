/*
 * Declares a popup that leaves claiming to its owner. Init has to come before UpdatePanel, which
 * relies on the day numbers it assigns.
 */
#pragma once

#include <functional>
#include <vector>

#include "game/progress/daily/DayItem.h"
#include "game/ui/screens/UIAimationPopup.h"

/// The popup with the week's seven rewards.
class DailyUI final : public Common::UI::UIAimationPopup {
public:
    static void Describe(TypeInfo<DailyUI>& type);

    void Init();
    void UpdatePanel() const;
    void Close();
    void SetRemainTimeText(std::string remainText) const { remainTime->text = std::move(remainText); }

    // Set this before a cell is clicked: calling an empty std::function throws.
    std::function<void(DayItem&)> OnRewardReceive;

private:
    Handle<Text> remainTime;
    std::vector<Handle<DayItem>> Items; // in order of day
};
