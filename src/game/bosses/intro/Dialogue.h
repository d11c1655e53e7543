// What all dialogue boxes do: come in, type their line and leave.
#pragma once

#include <string>
#include <string_view>

#include "game/core/Prelude.h"

namespace engine {
class Text;
} // namespace engine

namespace Dialogue {

inline constexpr std::string_view BossBox = "BossDialogHolder/AnimationHolder";
/// With the boss's health bar, or with what belongs to the mentor.
inline constexpr std::string_view BossPanel = "BossHealthArmorScoreHolder/AnimationHolder";
inline constexpr std::string_view QuilloBox = "QuilloDialogHolder/AnimationHolder";

/// Plays a clip, or the default one, on the scene's object at a path.
void Play(std::string_view box, std::string_view clip = {});
/// The same, with the sound of an arriving box.
void BringIn(std::string_view box, std::string_view clip = {});

/// Adds a letter to a label, to the sound of typing.
void TypeLetter(Text& label, char letter);
/// Types a line at `letterPause` seconds a letter, or fast and silently while the screen is held.
Routine TypeLine(Handle<Text> label, std::string line, float letterPause);

} // namespace Dialogue
