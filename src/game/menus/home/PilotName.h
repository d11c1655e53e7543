// The name that the player has given the pilot. Lengths count characters, not bytes.
#pragma once

#include <string>
#include <string_view>

namespace engine {
class Text;
} // namespace engine

namespace PilotName {

inline constexpr std::string_view PlayerNameKey = "PLAYER_NAME";
inline constexpr std::size_t MaxLength = 15;

bool IsChosen();
/// The stored name, or the default when none has been chosen.
std::string Current();
bool HasValidLength(std::string_view name);
/// Without white space at either end.
std::string Trimmed(std::string_view name);
/// Letter for letter, even when it looks like markup.
void Show(engine::Text& label, std::string name);

} // namespace PilotName
