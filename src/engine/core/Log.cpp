/*
 * Passes each line to the sink under one lock, so that threads take turns and SetSink waits for a
 * line in progress.
 */
#include "engine/core/Log.h"

#include <mutex>
#include <utility>

namespace engine::Log {
namespace {

// Recursive, so that a sink which itself logs does not deadlock.
std::recursive_mutex mutex; // services may log from their worker threads
Sink installed;

} // namespace

Sink SetSink(Sink sink) {
    const std::scoped_lock lock(mutex);
    return std::exchange(installed, std::move(sink));
}

void Write(Level level, std::string_view line) {
    const std::scoped_lock lock(mutex);
    if (installed) {
        installed(level, line);
    } else if (level == Level::Error) {
        fmt::print(stderr, "{}\n", line);
    }
}

} // namespace engine::Log
