#pragma once

#include <string>

#include "engine/services/CrashReporter.h"

namespace platform {

/// Crash reporting that never leaves the machine: the reason and a stack trace are added to "crash.txt" in a folder.
/// Its handlers belong to the whole process, and stay until that ends.
class CrashFile final : public engine::CrashReporter {
public:
    explicit CrashFile(std::string folder) : folder(std::move(folder)) {}

    void CheckAndFixDependencies(std::function<void(std::string_view status)> onChecked) override;
    void Start() override;
    void ReportUncaughtExceptionsAsFatal() override;

private:
    std::string folder;
};

} // namespace platform
