// Using the UI as a player does: through the pointer, at the place where a widget is shown.
#pragma once

#include <string_view>

#include "harness/Game.h"

namespace harness {

/// A point of a widget's rectangle on the screen; (0, 0) is its lower left corner. Paths are as for Scenes::Find.
Vec2 PointOn(std::string_view path, Vec2 fraction = Vec2{0.5f});
/// Whether a tap on the middle of the widget would now reach it.
bool CanTap(std::string_view path);
/// Waits a few seconds at most until the widget can be tapped and has come to rest, then taps it. Throws if it never
/// can.
void TapWidget(Game& game, std::string_view path);
/// What the text on, or first below, an object says.
std::string TextOf(std::string_view path);

} // namespace harness
