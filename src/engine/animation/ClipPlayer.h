#pragma once

#include "engine/animation/Playback.h"

namespace engine {

/// Plays named clips, one at a time. A clip that ends holds its last pose and is rewound for the next time.
class ClipPlayer final : public Playback {
public:
    static void Describe(TypeInfo<ClipPlayer>& type);

    /// Replaces the current clip and its queue; a clip that is playing already goes on. Without a name, the default
    /// clip. On an inactive object it starts at activation. Throws when there is no such clip.
    void Play(std::string_view name = {});
    /// Like Play, but always from the start.
    void Restart(std::string_view name = {});
    /// Plays when all before it have ended.
    void PlayQueued(std::string_view name);
    /// Leaves the properties as they are.
    void Stop();

    bool IsPlaying() const { return current != nullptr; }
    bool IsPlaying(std::string_view name) const { return current && current->name == name; }
    /// The clip named as the default, or the only one.
    ClipState& DefaultState();

    /// Plays the default clip at each activation.
    bool autoplay = false;

private:
    void Tick(float seconds) override;
    void OnEnable() override;
    void OnDisable() override;

    std::vector<ClipState*> queue;
};

} // namespace engine
