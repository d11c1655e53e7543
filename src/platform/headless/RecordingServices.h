/*
 * Stands in for four device services in one object. Requests that act, such as opening a page or
 * sending a notification, add a line of text to one shared list, so their order across services
 * can be checked. Queries answer from public fields, which have to be set before the call.
 */
#pragma once

#include "engine/services/DeviceServices.h"

namespace platform {

/// Device services that only note what they are asked, and answer as they are told to.
class RecordingServices final : public engine::Browser,
                                public engine::Network,
                                public engine::AppStore,
                                public engine::Notifier {
public:
    using Request = std::shared_ptr<const engine::ServiceRequest>;

    void ProvideTo(engine::Platform& host) {
        host.Provide<Browser>(*this);
        host.Provide<Network>(*this);
        host.Provide<AppStore>(*this);
        host.Provide<Notifier>(*this);
    }

    void OpenUrl(const std::string& url) override { calls.push_back("open " + url); }
    // Leaves no line in the list; the answer carries whatever networkError holds at the time of
    // the call.
    Request Reach(const std::string& /*url*/) override { return engine::ServiceRequest::Finished(networkError); }
    std::vector<std::string> InstalledPackages() override { return packages; }
    Request RequestReviewFlow() override { return engine::ServiceRequest::Finished(reviewRequestError); }

    Request LaunchReviewFlow(const engine::ServiceRequest& /*info*/) override {
        calls.emplace_back("review");
        return engine::ServiceRequest::Finished(reviewLaunchError);
    }
    void SendNotification(const std::string& delay, const std::string& /*message*/, int id) override {
        // Id 3 with delay "60" is noted as "send 3 60". The message is left out.
        calls.push_back(fmt::format("send {} {}", id, delay));
    }
    void CancelNotification(int id) override { calls.push_back(fmt::format("cancel {}", id)); }

    std::vector<std::string> calls;
    std::vector<std::string> packages;
    std::string networkError, reviewRequestError, reviewLaunchError;
};

} // namespace platform
