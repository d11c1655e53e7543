#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/resources/Value.h"

struct lua_State;

namespace engine {

/// Runs content files as pure data: they reach no file but the library and nothing of the system, and must finish.
/// Each registered component is a function that marks its table with the key "@type".
class LuaEvaluator {
public:
    /// `require "ui"` gives what `<libraryFolder>/ui.lua` returns.
    explicit LuaEvaluator(const std::string& libraryFolder);

    /// What the source returns. Throws on a mistake, with `name` and the line, and on a source that runs on for long
    /// after any real content would have finished.
    Value Evaluate(std::string_view source, const std::string& name);

private:
    std::unique_ptr<lua_State, void (*)(lua_State*)> state;
};

} // namespace engine
