#pragma once

#include <string>

#include "engine/services/CrashReporter.h"

namespace platform {

/// A crash reporter that only notes what it is asked, and answers with the status that it is given.
class IdleCrashReporter final : public engine::CrashReporter {
public:
    void CheckAndFixDependencies(std::function<void(std::string_view)> onChecked) override { onChecked(status); }
    void Start() override { started = true; }
    void ReportUncaughtExceptionsAsFatal() override { reportsExceptions = true; }

    std::string status{Available};
    bool started = false;
    bool reportsExceptions = false;
};

} // namespace platform
