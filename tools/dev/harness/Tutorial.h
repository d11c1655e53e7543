// Getting through the tutorial, for tests and tools.
#pragma once

#include <string>
#include <string_view>

#include "harness/Autopilot.h"

namespace harness {

/// Opens the tutorial, and waits for the door to open on the start circle.
void OpenTutorial(Game& game);
/// Lets the autopilot fly until the tutorial's clock shows `second`.
void FlyToSecond(Autopilot& autopilot, float second);
/// The path of a button of the in-flight shop: "ButtonUse" or "ButtonBuy" of "Tesla", "Laser", "Blades" or "Bomb".
std::string ShopButton(std::string_view weapon, std::string_view button);

} // namespace harness
