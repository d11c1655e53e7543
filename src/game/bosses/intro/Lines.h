// What is said before a fight. The nine bosses are numbered from 1, like their stages; other numbers have no name or
// taunt.
#pragma once

#include <string_view>

namespace Lines {

/// The first five bosses have this many taunts, each with its own answer. The others have one.
inline constexpr int Versions = 3;

std::string_view BossName(int boss);
std::string_view Taunt(int boss, int version);
std::string_view Answer(int stage, int version);

} // namespace Lines
