#pragma once

#include <iterator>
#include <sstream>
#include <string>
#include <vector>

namespace bake {

/// Splits at white space.
inline std::vector<std::string> Words(const std::string& text) {
    std::istringstream in(text);
    return {std::istream_iterator<std::string>(in), {}};
}

} // namespace bake
