/*
 * Runs a list of transitions over the clips that Playback holds. Tick first looks for a due
 * transition, enters its target from the start, and then moves the current clip on in the same
 * step. A trigger is used up by the transition it fires, while a flag stays until SetFlag changes
 * it. When a Once clip runs out, `ended` stops further calls to Advance, but transitions are still
 * checked.
 */
#include "engine/animation/Animator.h"

namespace engine {

const Registered<Animator> registered;

void Animator::Transition::Describe(TypeInfo<Transition>& type) {
    type.Field("from", &Transition::from);
    type.Field("to", &Transition::to);
    type.Field("trigger", &Transition::trigger);
    type.Field("flag", &Transition::flag);
    type.Field("is", &Transition::is);
}

void Animator::Describe(TypeInfo<Animator>& type) {
    type.Inherit<Playback>();
    type.Field("states", &Animator::clips);
    type.Field("transitions", &Animator::transitions);
    type.Operation("Play", &Animator::Play);
    type.Operation("SetTrigger", &Animator::SetTrigger);
}

void Animator::Play(std::string_view name) {
    if (!IsIn(name) || ended) PlayFrom(name, 0);
}

void Animator::PlayFrom(std::string_view name, float normalizedTime) {
    ClipState& state = State(name);
    state.SetNormalizedTime(normalizedTime);
    ended = false;
    Begin(state);
}

void Animator::SetFlag(std::string_view name, bool value) {
    if (value) {
        flags.emplace(name);
    } else {
        flags.erase(std::string(name));
    }
}

bool Animator::IsDue(const Transition& transition) const {
    // Without a `from`, a transition that has no trigger is held back while its target is current.
    // Otherwise a flag that stays set would restart the clip at every tick.
    if (transition.from.empty() ? IsIn(transition.to) && transition.trigger.empty() : !IsIn(transition.from))
        return false;
    if (!transition.trigger.empty()) return triggers.contains(transition.trigger);
    return transition.flag.empty() ? NormalizedTime() >= 1 : GetFlag(transition.flag) == transition.is;
}

void Animator::Tick(float seconds) {
    // The first due transition in list order wins, and at most one is taken per tick.
    const auto due = std::ranges::find_if(transitions, [this](const Transition& each) { return IsDue(each); });
    if (due != transitions.end()) {
        triggers.erase(due->trigger);
        PlayFrom(due->to, 0);
    }
    if (current && !ended && Advance(seconds)) ended = true;
}

void Animator::OnEnable() {
    current ? Playback::OnEnable() : PlayFrom(defaultName, 0);
}

void Animator::OnDisable() {
    triggers.clear();
    Playback::OnDisable();
}

void Animator::OnValidate() const {
    if (defaultName.empty()) Fail("expected a default state");
    Playback::OnValidate();
    for (const Transition& transition : transitions) {
        if (!Has(transition.to) || (!transition.from.empty() && !Has(transition.from))) {
            Fail(R"(the transition from "{}" to "{}" names a state that is not there)", transition.from, transition.to);
        }
    }
}

} // namespace engine
