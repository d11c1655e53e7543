#pragma once

#include "platform/desktop/CurlNetwork.h"
#include "platform/desktop/NotificationFile.h"

namespace platform {

/// A desktop's device services. It has a browser and a network, but no list of packages and no in-app review.
class DesktopServices final : engine::Browser, engine::AppStore {
public:
    /// Provides itself to the host, which must have its clock and data folder already.
    explicit DesktopServices(engine::Platform& host);

private:
    void OpenUrl(const std::string& url) override;
    std::vector<std::string> InstalledPackages() override { return {}; }
    std::shared_ptr<const engine::ServiceRequest> RequestReviewFlow() override;
    std::shared_ptr<const engine::ServiceRequest> LaunchReviewFlow(const engine::ServiceRequest& info) override;

    CurlNetwork network;
    NotificationFile notifications;
};

} // namespace platform
