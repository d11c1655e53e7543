// The log. Lines go to the sink that the host installs; without one, only errors show, on standard error.
#pragma once

#include <functional>
#include <string_view>

#include <fmt/core.h>

#include "engine/core/StackTrace.h"

namespace engine {

namespace Log {

enum class Level { Info, Warning, Error };
using Sink = std::function<void(Level, std::string_view)>;

/// Returns the sink that was installed before.
Sink SetSink(Sink sink);
void Write(Level level, std::string_view line);

template <class... Args>
void Info(fmt::format_string<Args...> format, Args&&... args) {
    Write(Level::Info, fmt::vformat(format, fmt::make_format_args(args...)));
}
template <class... Args>
void Warning(fmt::format_string<Args...> format, Args&&... args) {
    Write(Level::Warning, fmt::vformat(format, fmt::make_format_args(args...)));
}
template <class... Args>
void Error(fmt::format_string<Args...> format, Args&&... args) {
    Write(Level::Error, fmt::vformat(format, fmt::make_format_args(args...)));
}

} // namespace Log

/// Gives up on the current callback. The engine logs the reason at the callback's edge and carries on.
template <class... Args>
[[noreturn]] void Fail(fmt::format_string<Args...> format, Args&&... args) {
    throw Failure(fmt::vformat(format, fmt::make_format_args(args...)));
}

} // namespace engine
