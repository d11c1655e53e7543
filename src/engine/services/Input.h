// The finger, the back key and the keyboard. Positions are screen pixels from the lower left corner.
#pragma once

#include <string>
#include <string_view>

#include "engine/core/Math.h"

namespace engine::Input {

/// The finger came down in this frame.
bool TouchBegan();
/// The finger is down, from the frame it began in up to the one before it ended.
bool TouchHeld();
bool TouchEnded();
/// Where the finger is, or last was.
Vec2 TouchPosition();
/// Notches turned in this frame; positive is away from the player.
float Wheel();
bool BackPressed();
bool BackReleased();
/// The UTF-8 text typed in this frame, with '\b' for backspace and '\n' for enter.
const std::string& Typed();

/// With multi-touch off, the host ignores every finger but the first.
void SetMultiTouch(bool on);
bool IsMultiTouch();
/// While it is on, the host collects typed text and shows its keyboard if it has one.
void SetTextEntry(bool on);
bool IsTextEntry();

// For hosts and tools. What they send shows from the next frame on; a press and its release never share a frame.

void Press(Vec2 position);
void Move(Vec2 position);
void Release();
void TurnWheel(float notches);
void SetBackKey(bool down);
void Type(std::string_view text);
void BeginFrame();

} // namespace engine::Input
