#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class Value;

/// The names that content may use, from settings.lua.
struct Settings {
    static constexpr int MaxLayers = 32;

    static Settings From(const Value& table);

    std::vector<std::string> scenes; ///< by build index
    std::vector<std::string> tags;
    std::vector<std::string> layers;
    std::vector<std::string> sortingLayers;          ///< back to front
    std::array<std::uint32_t, MaxLayers> contacts{}; ///< per layer, a bit for each layer it can touch
};

/// -1 when the name is not in the list.
int IndexOf(const std::vector<std::string>& names, std::string_view name);
int RequireIndexOf(const std::vector<std::string>& names, std::string_view name, std::string_view kind);

} // namespace engine
