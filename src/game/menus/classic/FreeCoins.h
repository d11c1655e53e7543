#pragma once

#include <string>

#include "game/core/Prelude.h"

/// The free-stars panel: hangar stars for visiting a social page, paid when the player leaves the game for it, and for
/// the video button.
class FreeCoins final : public Behaviour {
public:
    static constexpr int followUsReward = 500;
    static constexpr int watchVideoReward = 500;

    static void Describe(TypeInfo<FreeCoins>& type);

    void OpenPageZentrova() { Visit("Zentrova"); }
    void OpenPageQuillo() { Visit("Quillo"); }
    static bool checkPackageAppIsPresent(const std::string& package);

    void GiveReward(int reward);
    void CheckWatchVideo();
    void ResetWatchVideoObjects() const { ShowVideoAvailable(true); }

    // For a video provider to call.
    void WatchVideoReward(const std::string& /*empty*/) { GiveReward(watchVideoReward); }
    void VideoNotAvailable(const std::string& /*empty*/) const { ShowVideoAvailable(false); }
    void WatchVideoAvailableCallback(bool available) const;

    void DisableFollowButton(const std::string& /*pageName*/) {}
    void ShowBanner() {}
    void HideBanner() {}

private:
    void OnCreate() override;
    void OnApplicationPause(bool paused) override;

    void Visit(const std::string& page);
    /// Opens the page once the network has answered.
    Routine otvaranjeStranice(std::string url, std::string stranicaa);
    Routine MoneyCounter();
    void ShowVideoAvailable(bool available) const;

    static inline std::string IDstranice;       ///< the id of the page being visited
    static inline bool otisaoDaLajkuje = false; ///< a visit waits for its reward

    bool leftApp = false;
    std::string stranica; ///< the name of the page being visited
    Handle<Object> videoNotAvailable, watchVideoText;
};
