#pragma once

#include <functional>
#include <string_view>

namespace engine {

/// The seam to a service that records crashes.
class CrashReporter {
public:
    static constexpr std::string_view Available = "available";

    virtual ~CrashReporter() = default;

    /// Mends what it can, then tells `Available` or what is lacking: at once or later, and on any thread.
    virtual void CheckAndFixDependencies(std::function<void(std::string_view status)> onChecked) = 0;
    virtual void Start() = 0;
    virtual void ReportUncaughtExceptionsAsFatal() = 0;
};

} // namespace engine
