#pragma once

#include <chrono>
#include <thread>
#include <vector>

#include "engine/services/DeviceServices.h"

namespace platform {

/// Makes each request on a thread of its own. Those still running at the end are abandoned at once.
class CurlNetwork final : public engine::Network {
public:
    explicit CurlNetwork(std::chrono::milliseconds timeLimit = std::chrono::seconds(5)) : timeLimit(timeLimit) {}

    std::shared_ptr<const engine::ServiceRequest> Reach(const std::string& url) override;

private:
    struct Job {
        std::shared_ptr<engine::ServiceRequest> request;
        std::jthread thread;
    };

    std::chrono::milliseconds timeLimit;
    std::vector<Job> jobs;
};

} // namespace platform
