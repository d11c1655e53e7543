/*
 * Opens the tutorial, flies it to a chosen moment and builds the paths of its shop buttons.
 */
#include "harness/Tutorial.h"

#include "game/tutorial/TutorialEvents.h"

namespace harness {

void OpenTutorial(Game& game) {
    game.Open("Tutorial");
    game.Run(1);
}

void FlyToSecond(Autopilot& autopilot, float second) {
    const auto timeline = Scenes::FindByType<TutorialEvents>();
    const auto reached = [&] { return timeline->timeElapsed >= second; };
    // The tutorial's own clock decides, while the limit counts flying time: reaching second 30 may
    // take 40 s.
    if (!autopilot.FlyUntil(reached, second + 10)) Fail("the tutorial stands at {} s", timeline->timeElapsed);
}

std::string ShopButton(std::string_view weapon, std::string_view button) {
    // "Tesla" and "ButtonBuy" give "PowerUpTeslaHolder/AnimationHolder/ButtonBuy".
    return fmt::format("PowerUp{}Holder/AnimationHolder/{}", weapon, button);
}

} // namespace harness
