/*
 * Parks the caller's callback until the video reports its result, and lives on across scenes.
 */
#include "game/progress/AdsController.h"

const Registered<AdsController> registered;

void AdsController::Describe(TypeInfo<AdsController>& type) {
    type.Field("providerTemplate", &AdsController::providerTemplate);
    type.Templates([](const AdsController& self) { return std::vector{self.providerTemplate}; });
}

void AdsController::OnCreate() {
    AbstractSingleton::OnCreate();
    object->KeepAcrossScenes();
}

void AdsController::ShowRewardAds(Reward onResult) {
    // Stored before the video is created, so that even an immediate result finds it.
    reward = std::move(onResult);
    if (!video) video = Resources::Load(providerTemplate)->Instantiate(object);
}

void AdsController::InvokeOnRewarded(bool rewarded) {
    // Empties the slot before the call, so a callback may ask for another video without losing the
    // new request.
    if (const Reward pending = std::exchange(reward, nullptr)) pending(rewarded);
}
