/*
 * Fetches a review ticket early, in OnStart, so that LaunchReview can show the review without
 * waiting. _reviewInfo holds the ticket between the two and is null when there is none. If a
 * forced request or the launch fails, the store page opens instead.
 */
#include "game/menus/services/RateController.h"

#include "game/menus/services/Links.h"

const Registered<RateController> registered;

void RateController::Describe(TypeInfo<RateController>& type) {
    type.Operation("RateAndReview", &RateController::RateAndReview);
}

void RateController::OnCreate() {
    AbstractSingleton::OnCreate();
    object->KeepAcrossScenes();
}

Routine RateController::InitReview(bool force) {
    if (!_reviewManager) _reviewManager = &Service<AppStore>();
    const auto request = _reviewManager->RequestReviewFlow();
    while (!request->IsDone()) co_await NextFrame();
    if (request->Error().empty()) {
        _reviewInfo = request;
        co_return;
    }
    Log::Info("{}", request->Error());
    if (force) DirectlyOpen();
}

Routine RateController::LaunchReview() {
    if (!_reviewInfo) {
        // Ends the early request, so that two requests do not both run and write _reviewInfo.
        _requestRoutine.Stop();
        co_await InitReview(true);
        // Still no ticket means that the forced request failed and has already opened the store
        // page; going on would have nothing to launch.
        if (!_reviewInfo) co_return;
    }
    const auto launch = _reviewManager->LaunchReviewFlow(*_reviewInfo);
    while (!launch->IsDone()) co_await NextFrame();
    // A ticket serves one launch, whether it succeeds or not; the next call requests a new one.
    _reviewInfo = nullptr;
    if (launch->Error().empty()) co_return;
    Log::Info("{}", launch->Error());
    DirectlyOpen();
}

void RateController::DirectlyOpen() {
    Service<Browser>().OpenUrl(Links::Load().storePage);
}
