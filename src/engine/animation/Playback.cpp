/*
 * Drives the current clip of each playing component. AnimationSystem calls Tick in the Animate
 * phase, and the derived class calls Advance, which moves the time, applies the bound tracks and
 * then sends the events passed. Begin resolves the tracks and joins the roster; Halt leaves it.
 * Applying a pose or sending an event can run code that calls Begin or Halt again, so Advance and
 * ShowPose compare `run` with the value they started with and stop when it has changed.
 */
#include "engine/animation/Playback.h"

#include "engine/scene/World.h"
#include "engine/services/Time.h"

namespace engine {

class AnimationSystem final : public System {
public:
    static Roster<Playback>& Playing() { return World::Current().Use<AnimationSystem>().playing; }

    void Step(Phase phase) override {
        if (phase != Phase::Animate) return;
        playing.ForEach([](Playback& playback) {
            playback.Guard([&] { playback.Tick(playback.realTime ? Time::RealDelta() : Time::Delta()); });
        });
    }

private:
    Roster<Playback> playing;
};

namespace {

/// Keeps rounding from adding a frame to a clip.
constexpr float Slack = 1e-4f;

/// The place within the clip that a running time stands for.
float Wrapped(const Clip& clip, float time) {
    if (clip.wrap == Clip::Wrap::Once || clip.length <= 0) return std::clamp(time, 0.0f, clip.length);
    const float laps = std::floor(time / clip.length);
    // Floor makes this work for negative times too: -0.25 in a 1 s clip is lap -1, place 0.75.
    // With PingPong, 1.25 is in the odd lap 1, so 0.25 is mirrored to 0.75.
    const float within = time - laps * clip.length;
    return clip.wrap == Clip::Wrap::PingPong && static_cast<int>(laps) % 2 != 0 ? clip.length - within : within;
}

} // namespace

Playback::Clips Codec<Playback::Clips>::Read(const Value& value, Reader& reader) {
    return reader.Shared<NameMap<ClipRef>>(value, [&] { return engine::Read<NameMap<ClipRef>>(value, reader); });
}

void Playback::Describe(TypeInfo<Playback>& type) {
    type.Field("default", &Playback::defaultName);
    type.Field("realTime", &Playback::realTime);
}

ClipState& Playback::State(std::string_view name) {
    if (states.empty() && clips) {
        // All states are made in one go, because `current` and ClipPlayer's queue keep pointers
        // into this vector, which later growth could invalidate.
        for (const auto& [clipName, clip] : *clips) states.push_back({clipName, clip.get()});
    }
    const auto found = std::ranges::find(states, name, &ClipState::name);
    if (found == states.end()) Fail(R"("{}" has no clip "{}")", object->Path(), name);
    return *found;
}

void Playback::Begin(ClipState& state) {
    current = &state;
    fresh = true;
    ++run;
    bound.clear();
    for (const Track& track : state.clip->tracks) {
        const Track::Target target = track.Find(*object);
        if (target.object) bound.push_back({&track, target, target.object->Parent()});
    }
    // While not running, only the choice of state is kept; OnEnable calls Begin again, which binds
    // the tracks afresh.
    if (!IsRunning()) return;
    AnimationSystem::Playing().Add(*this, slot);
    ShowPose();
}

void Playback::Halt() {
    current = nullptr;
    ++run;
    AnimationSystem::Playing().Remove(slot);
}

bool Playback::Advance(float seconds) {
    ClipState& state = *current;
    const Clip& clip = *state.clip;
    const bool once = clip.wrap == Clip::Wrap::Once;
    const float from = once ? std::clamp(state.time, 0.0f, clip.length) : state.time;
    const float to = from + seconds * state.speed;
    const bool forward = state.speed >= 0;
    // A 1 s clip counts as ended from 0.9999 on, and the time is then set to exactly the length,
    // so an event at the very end still fires. Speed 0 never ends a clip.
    const bool ended = once && state.speed != 0 && (forward ? to >= clip.length - Slack : to <= Slack);
    state.time = ended ? (forward ? clip.length : 0) : to;

    const unsigned thisRun = run;
    // Cleared before ShowPose, so that a Begin made during it can set the mark again for its own
    // first step.
    const bool first = std::exchange(fresh, false);
    ShowPose();
    if (run == thisRun && !clip.events.empty()) FireEvents(from, state.time, first);
    return ended && run == thisRun;
}

void Playback::ShowPose() {
    const float time = Wrapped(*current->clip, current->time);
    const unsigned thisRun = run;
    for (std::size_t i = 0; run == thisRun && i < bound.size(); ++i) {
        // A copy, since applying the track may lead to a Begin that clears `bound`.
        const BoundTrack entry = bound[i];
        const Object* target = entry.target.object.Get();
        // The component's own object may change parent freely; others are dropped while they are
        // under a different one.
        if (!target || (target != object.Get() && target->Parent() != entry.parent)) continue;
        if (entry.track->IsOnComponent() && !entry.target.component) continue;
        entry.track->Apply(entry.target, time);
    }
}

void Playback::FireEvents(float from, float to, bool includeFrom) {
    const Clip& clip = *current->clip;
    const bool repeats = clip.wrap != Clip::Wrap::Once && clip.length > 0;
    const float low = std::min(from, to);
    const float high = std::max(from, to);
    const int firstLap = repeats ? static_cast<int>(std::floor(low / clip.length)) : 0;
    const int lastLap = repeats ? static_cast<int>(std::floor(high / clip.length)) : 0;

    std::vector<const Clip::Cue*> due;
    for (int lap = firstLap; lap <= lastLap; ++lap) {
        const bool returning = clip.wrap == Clip::Wrap::PingPong && lap % 2 != 0;
        for (const Clip::Cue& cue : clip.events) {
            // The end of lap 0 and the start of lap 1 are the same moment, so the forward laps
            // alone count it.
            if (returning && (cue.time == 0 || cue.time == clip.length)) continue; // a turning point is passed once
            // In a 2 s PingPong clip, an event at 0.5 comes due at 0.5 and, on the way back, at
            // 3.5.
            const float at = static_cast<float>(lap) * clip.length + (returning ? clip.length - cue.time : cue.time);
            // An event exactly at `from` belonged to the step before, unless this is the first
            // step.
            if (at >= low && at <= high && (at != from || includeFrom)) due.push_back(&cue);
        }
    }
    if (to < from) std::ranges::reverse(due);

    const Handle<Object> root = object;
    // The list was gathered beforehand, so the remaining events are still sent when a receiver
    // switches clips.
    for (const Clip::Cue* cue : due) {
        if (const Handle<Object> target = root ? root->Find(cue->target) : nullptr)
            target->Send(cue->operation, cue->argument);
    }
}

void Playback::OnEnable() {
    if (current) Begin(*current);
}

void Playback::OnDisable() {
    if (current) current->time = 0;
    Halt();
}

void Playback::OnValidate() const {
    if (!defaultName.empty() && !Has(defaultName)) Fail("there is no clip \"{}\" to be the default", defaultName);
    if (!clips) return;
    for (const auto& entry : *clips) Within(entry.first, [&] { entry.second->Validate(*object); });
}

} // namespace engine
