#pragma once

#include <map>
#include <string>
#include <vector>

#include <fmt/core.h>

namespace dev {

/// Prints each different error once, with how often it came. Returns how many there were in all.
inline int PrintErrors(const std::vector<std::string>& errors) {
    std::map<std::string, int> counts;
    for (const std::string& error : errors) ++counts[error];
    for (const auto& [error, count] : counts) fmt::print("error ({}x): {}\n", count, error);
    return static_cast<int>(errors.size());
}

} // namespace dev
