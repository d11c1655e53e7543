#include "engine/services/DeviceServices.h"
#include "game/core/Prelude.h"

/// Schedules reminders whenever the player leaves the game, and takes them back when he returns.
class NotificationManager final : public Behaviour {
private:
    static constexpr int FreeStarsId = 11223311;
    static constexpr int DailyRewardId = 11223312;
    static constexpr int StoryId = 11223313;

    void OnApplicationPause(bool paused) override { paused ? SendAll() : CancelAll(); }
    void OnApplicationQuit() override { SendAll(); }

    static void SendAll() {
        auto& notifier = Service<Notifier>();
        notifier.SendNotification("86400", "Collect your daily reward and upgrade your plane!", DailyRewardId);
        notifier.SendNotification("432000", "Help commander Galdrim defeat evil goblins!", StoryId);
        if (!Store::Has("LikeQuillo") || !Store::Has("LikeZentrova")) {
            notifier.SendNotification("259200", "Visit our pages and earn extra stars", FreeStarsId);
        }
    }

    static void CancelAll() {
        for (const int id : {FreeStarsId, DailyRewardId, StoryId}) Service<Notifier>().CancelNotification(id);
    }
};

const Registered<NotificationManager> registered;
