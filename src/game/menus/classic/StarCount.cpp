/*
 * Animates a change of a number that is shown as text.
 */
#include "game/menus/classic/StarCount.h"

#include <charconv>

#include "engine/ui/Text.h"

Routine CountStars(Handle<Text> text, int target) {
    constexpr int Steps = 10;
    int start = 0;
    // Text that does not begin with a number leaves the start at 0.
    std::from_chars(text->text.data(), text->text.data() + text->text.size(), start);
    if (start == target) co_return;

    for (int step = 1; step <= Steps; ++step) {
        // The division drops the remainder: 0 to 105 shows 10, 20 and so on to 90, then 105.
        text->text = std::to_string(step == Steps ? target : start + (target - start) / Steps * step);
        co_await Seconds(0.07f);
    }
}
