#pragma once

#include <memory>

#include "engine/services/DeviceServices.h"
#include "game/core/Singletons.h"

/// Runs the store's in-app review, and opens the game's store page when that cannot be done.
class RateController final : public Core::Singleton::AbstractSingleton<RateController> {
public:
    static void Describe(TypeInfo<RateController>& type);

    Routine InitReview(bool force);
    Routine LaunchReview();
    void RateAndReview() { StartRoutine(LaunchReview()); }
    static void DirectlyOpen();

private:
    void OnCreate() override;
    void OnStart() override { _requestRoutine = StartRoutine(InitReview(false)); }

    AppStore* _reviewManager = nullptr; ///< the host's, so it outlives this
    std::shared_ptr<const ServiceRequest> _reviewInfo;
    RoutineHandle _requestRoutine;
};
