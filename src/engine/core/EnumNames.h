// The names of an enum's values, taken from the compiler, so that content can spell them without a second list.
#pragma once

#include <array>
#include <string_view>
#include <utility>

namespace engine {

template <auto Enumerator>
constexpr std::string_view EnumeratorName() {
    // Ends in "Enumerator = Scope::Name" for a named value and in "Enumerator = (Scope)7" for any other.
    std::string_view text = __PRETTY_FUNCTION__;
    text.remove_prefix(text.find("Enumerator = "));
    text = text.substr(0, text.find_first_of(";]"));
    text.remove_prefix(text.find_last_of(" :)") + 1);
    return text.front() <= '9' ? std::string_view() : text;
}

/// Indexed by value, from 0 to 39; a value without a name has an empty one.
template <class Enum>
inline constexpr auto EnumNames = []<int... Values>(std::integer_sequence<int, Values...>) {
    return std::array{EnumeratorName<static_cast<Enum>(Values)>()...};
}
(std::make_integer_sequence<int, 40>());

} // namespace engine
