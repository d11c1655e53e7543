#pragma once

#include <atomic>
#include <functional>
#include <mutex>
#include <set>
#include <stdexcept>
#include <string>

#include <fmt/core.h>

namespace bake {

/// Gives up on the source at hand. `Report::Attempt` adds which source it was.
template <typename... Args>
[[noreturn]] void Fail(fmt::format_string<Args...> format, Args&&... args) {
    throw std::runtime_error(fmt::format(format, std::forward<Args>(args)...));
}

/// What a bake did and what went wrong. One mistake doesn't stop the rest from baking. Safe to share between threads.
class Report {
public:
    /// Runs `work`. If it throws, notes the mistake as "where: what" and returns false.
    bool Attempt(const std::string& where, const std::function<void()>& work);

    void CountRendered() { ++rendered; }

    /// How many sprites and clips were not in the cache.
    int Rendered() const { return rendered; }
    const std::set<std::string>& Mistakes() const { return mistakes; }

private:
    std::mutex mutex;
    std::set<std::string> mistakes;
    std::atomic<int> rendered = 0;
};

} // namespace bake
