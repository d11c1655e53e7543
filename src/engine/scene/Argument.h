#pragma once

#include <string>
#include <variant>

#include "engine/scene/Handle.h"

namespace engine {

class Object;

/// The one optional argument of an operation that is called by name.
using Argument = std::variant<std::monostate, bool, int, float, std::string, Handle<Object>>;

} // namespace engine
