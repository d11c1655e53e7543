#include "engine/services/DeviceServices.h"
#include "game/core/Singletons.h"

/// Schedules reminders whenever the player leaves the game, and takes them back when he returns. It outlives scene
/// loads, so that leaving from a flight, the tutorial or the story reminds him as leaving from the menus does.
class NotificationManager final : public Core::Singleton::AbstractSingleton<NotificationManager> {
private:
    static constexpr int FreeStarsId = 11223311;
    static constexpr int DailyRewardId = 11223312;
    static constexpr int StoryId = 11223313;

    void OnCreate() override {
        AbstractSingleton::OnCreate();
        if (Instance().Get() == this) object->KeepAcrossScenes();
    }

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
