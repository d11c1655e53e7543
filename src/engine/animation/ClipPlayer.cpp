/*
 * Plays one clip at a time on top of Playback, with a queue of states to follow. Play clears the
 * queue and begins a state, while PlayQueued appends only if something is current. When Advance
 * reports the end, Tick rewinds the clip, halts, and begins the next in the queue.
 */
#include "engine/animation/ClipPlayer.h"

namespace engine {

const Registered<ClipPlayer> registered;

void ClipPlayer::Describe(TypeInfo<ClipPlayer>& type) {
    type.Inherit<Playback>();
    type.Field("clips", &ClipPlayer::clips);
    type.Field("autoplay", &ClipPlayer::autoplay);
    type.Operation("Play", &ClipPlayer::Play);
    type.Operation("Stop", &ClipPlayer::Stop);
}

ClipState& ClipPlayer::DefaultState() {
    return State(defaultName.empty() && clips && clips->size() == 1 ? clips->begin()->first : defaultName);
}

void ClipPlayer::Play(std::string_view name) {
    ClipState& state = name.empty() ? DefaultState() : State(name);
    queue.clear();
    if (current == &state) return;
    if (current) current->time = 0;
    Begin(state);
}

void ClipPlayer::Restart(std::string_view name) {
    Stop();
    Play(name);
}

void ClipPlayer::PlayQueued(std::string_view name) {
    current ? queue.push_back(&State(name)) : Play(name);
}

void ClipPlayer::Stop() {
    queue.clear();
    if (current) current->time = 0;
    Halt();
}

void ClipPlayer::Tick(float seconds) {
    if (!Advance(seconds)) return;
    // Must come before Halt, which clears `current`. The pose stays, since nothing is applied
    // after the rewind.
    current->time = 0;
    Halt();
    if (queue.empty()) return;
    ClipState& next = *queue.front();
    queue.erase(queue.begin());
    Begin(next);
}

void ClipPlayer::OnEnable() {
    if (autoplay && !current) current = &DefaultState();
    Playback::OnEnable();
}

void ClipPlayer::OnDisable() {
    queue.clear();
    Playback::OnDisable();
}

} // namespace engine
