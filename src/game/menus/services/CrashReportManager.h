#pragma once

#include <atomic>
#include <memory>

#include "game/core/Singletons.h"

/// Starts the host's crash reporting when the application starts.
class CrashReportManager final : public Utility::PersistentSingleton<CrashReportManager> {
public:
    bool IsInitialized() const { return *_isInitialized; }

private:
    void OnStart() override;

    // Shared with the service's answer, which may come on another thread and after this has gone.
    std::shared_ptr<std::atomic<bool>> _isInitialized = std::make_shared<std::atomic<bool>>(false);
};
