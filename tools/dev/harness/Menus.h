// Finding one's way through the main menu by touch.
#pragma once

#include <string>

#include "harness/Game.h"

namespace harness {

/// Prepares the save of a player who has a name and has had today's gift, so that no popup opens by itself.
void SaveReturningPlayer();
/// Opens "Bootstrap" and waits for the home view.
void OpenHome(Game& game);
/// Waits for the home view, closing the popups that open by themselves.
void ReachHome(Game& game);
/// Taps a popup's close button and waits until it has gone.
void ClosePopup(Game& game, const std::string& popup);
/// From the home view, until the map takes input.
void OpenMap(Game& game);
/// On the map: drags the road to a stage's checkpoint and taps it.
void TapCheckpoint(Game& game, int stage);
/// From the home view, through the map and the entry popup, until the stage's scene is open.
void EnterStage(Game& game, int stage);

} // namespace harness
