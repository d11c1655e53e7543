#pragma once

#include <string>

#include "engine/core/Log.h"

namespace platform {

/// While it lives, the engine's log goes to `quillo.log` in a folder, which it makes if need be. Errors also show on
/// the terminal, each once.
class LogFile {
public:
    explicit LogFile(const std::string& folder);
    ~LogFile();
    LogFile(const LogFile&) = delete;
    LogFile& operator=(const LogFile&) = delete;

private:
    engine::Log::Sink previous;
};

} // namespace platform
