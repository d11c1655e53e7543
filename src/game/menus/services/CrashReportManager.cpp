/*
 * Asks the crash reporter to check its dependencies and starts it, with uncaught exceptions
 * reported as fatal, only if the answer is Available. Any other status is logged and leaves
 * IsInitialized false.
 */
#include "game/menus/services/CrashReportManager.h"

#include "engine/services/CrashReporter.h"
#include "engine/services/DeviceServices.h"

const Registered<CrashReportManager> registered;

void CrashReportManager::OnStart() {
    auto& reporter = Service<CrashReporter>();
    reporter.CheckAndFixDependencies([&reporter, isInitialized = _isInitialized](std::string_view status) {
        if (status != CrashReporter::Available) {
            Log::Error("Crash reporting cannot start: {}", status);
            return;
        }
        reporter.Start();
        reporter.ReportUncaughtExceptionsAsFatal();
        *isInitialized = true;
        Log::Info("Crash reporting started");
    });
}
