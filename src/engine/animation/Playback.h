#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "engine/animation/Clip.h"
#include "engine/core/Roster.h"
#include "engine/scene/TypeInfo.h"

namespace engine {

/// Where one clip stands and how fast it goes. What is set here before the clip is played holds when it starts.
struct ClipState {
    float Length() const { return clip->length; }
    /// 0 at the start and 1 at the end; a repeating clip counts on.
    float NormalizedTime() const { return Length() > 0 ? time / Length() : 1; }
    void SetNormalizedTime(float value) { time = value * Length(); }

    std::string_view name;
    const Clip* clip = nullptr;
    float time = 0;
    float speed = 1; ///< negative runs backward
};

/// What ClipPlayer and Animator share: named clips, one of which at a time drives this object and those below it.
class Playback : public Component {
public:
    using Clips = std::shared_ptr<const NameMap<ClipRef>>;

    static void Describe(TypeInfo<Playback>& type);

    bool Has(std::string_view name) const { return clips && clips->contains(name); }
    /// Throws when there is no such clip.
    ClipState& State(std::string_view name);

    /// Ignores the time scale, as panels do.
    bool realTime = false;

protected:
    /// Makes `state` the current clip, from the time it holds, and shows that pose.
    void Begin(ClipState& state);
    void Halt();
    /// Moves the current clip on, shows it and fires the events passed. True when it has come to its end.
    bool Advance(float seconds);

    void OnEnable() override;
    void OnDisable() override;
    void OnValidate() const override;

    Clips clips;
    std::string defaultName;
    ClipState* current = nullptr;

private:
    friend class AnimationSystem;

    struct BoundTrack {
        const Track* track;
        Track::Target target;
        Handle<Object> parent; ///< a track lets go of an object that is moved elsewhere
    };

    /// Once a frame, while there is a current clip.
    virtual void Tick(float seconds) = 0;

    void ShowPose();
    void FireEvents(float from, float to, bool includeFrom);

    std::vector<ClipState> states;
    std::vector<BoundTrack> bound;
    RosterSlot slot;
    unsigned run = 0;   ///< changes with each Begin and Halt, so that a step can tell that a callback took over
    bool fresh = false; ///< no step yet, so events at the starting time are still due
};

template <>
struct Codec<Playback::Clips> {
    static Playback::Clips Read(const Value& value, Reader& reader);
};

} // namespace engine
