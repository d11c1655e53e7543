#pragma once

#include <functional>
#include <string>

#include "game/core/Singletons.h"

/// The hook between the game and the provider of rewarded videos. It holds the one callback that waits for a result.
class AdsController final : public Core::Singleton::AbstractSingleton<AdsController> {
public:
    using Reward = std::function<void(bool rewarded)>;

    static void Describe(TypeInfo<AdsController>& type);

    /// Replaces any callback that still waits, and has the provider show a video unless one is running.
    void ShowRewardAds(Reward onResult);
    /// The provider ends every video with this.
    void InvokeOnRewarded(bool rewarded);

private:
    void OnCreate() override;

    Reward reward;
    std::string providerTemplate; // a resource; a copy of it shows one video and removes itself
    Handle<Object> video;
};
