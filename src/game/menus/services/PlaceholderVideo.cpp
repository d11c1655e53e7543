#include "game/progress/AdsController.h"

/// Stands in for a provider of rewarded videos: a short reel of the game's own, which reports how it ended.
class PlaceholderVideo final : public Behaviour {
public:
    static void Describe(TypeInfo<PlaceholderVideo>& type) { type.Operation("Finish", &PlaceholderVideo::Finish); }

private:
    /// The reel's last frame calls it with true, and its close button with false.
    void Finish(bool watched) {
        object->Destroy();
        AdsController::Instance()->InvokeOnRewarded(watched);
    }
};

const Registered<PlaceholderVideo> registered;
