// The seams to the device's own services: its browser, its network, its store and its notifications.
#pragma once

#include <atomic>
#include <memory>
#include <string>
#include <vector>

#include "engine/scene/World.h"

namespace engine {

/// Work that a service does in the background, to be polled once a frame. It may be finished from any thread.
class ServiceRequest {
public:
    static std::shared_ptr<ServiceRequest> Finished(std::string error = {}) {
        auto request = std::make_shared<ServiceRequest>();
        request->Finish(std::move(error));
        return request;
    }

    void Finish(std::string reason = {}) {
        error = std::move(reason);
        done = true;
    }

    bool IsDone() const { return done; }
    /// Once it is done: empty on success.
    const std::string& Error() const { return error; }

private:
    std::string error;
    std::atomic<bool> done = false;
};

class Browser {
public:
    virtual ~Browser() = default;
    virtual void OpenUrl(const std::string& url) = 0;
};

class Network {
public:
    virtual ~Network() = default;
    /// Succeeds when a web server answers at that address in good time.
    virtual std::shared_ptr<const ServiceRequest> Reach(const std::string& url) = 0;
};

class AppStore {
public:
    virtual ~AppStore() = default;
    virtual std::vector<std::string> InstalledPackages() = 0;
    /// A request that succeeded is the info with which the review can be launched, once.
    virtual std::shared_ptr<const ServiceRequest> RequestReviewFlow() = 0;
    virtual std::shared_ptr<const ServiceRequest> LaunchReviewFlow(const ServiceRequest& info) = 0;
};

class Notifier {
public:
    virtual ~Notifier() = default;
    /// `delay` is seconds, as decimal text. Replaces a pending notification of the same id.
    virtual void SendNotification(const std::string& delay, const std::string& message, int id) = 0;
    virtual void CancelNotification(int id) = 0;
};

/// The host's implementation of a seam.
template <class Seam>
Seam& Service() {
    return World::Current().platform.Get<Seam>();
}

} // namespace engine
