/*
 * Buffers what the host reports about finger, back key, wheel and keyboard, and releases it to the
 * game at frame boundaries. Senders only add to queues and running totals; BeginFrame moves these
 * into the current state, which the query functions read unchanged for the rest of the frame. The
 * state belongs to the current world, so a world must exist before any call here.
 */
#include "engine/services/Input.h"

#include <deque>
#include <utility>

#include "engine/scene/World.h"

namespace engine::Input {
namespace {

/// Something that is up or down. It changes once a frame at most, so that even the quickest tap is seen.
struct Key {
    struct Sample {
        bool down;
        Vec2 position;
    };

    // The state after everything queued so far, so that a Move sent right after a Press in the
    // same frame still counts as down.
    Sample Latest() const { return queue.empty() ? now : queue.back(); }

    // Takes samples up to and including the first that flips the key, and leaves the rest for
    // later frames. With press at A, move to B and release at B queued together, this frame shows
    // a press at A, and the next passes over the move and shows the release at B.
    void Advance() {
        changed = false;
        for (; !queue.empty() && !changed; queue.pop_front()) {
            changed = queue.front().down != now.down;
            now = queue.front();
        }
    }

    std::deque<Sample> queue;
    Sample now{};
    bool changed = false;
};

struct Devices {
    Key finger, back;
    float wheel = 0, nextWheel = 0;
    std::string typed, nextTyped;
    bool multiTouch = true;
    bool textEntry = false;
};

Devices& Get() {
    return World::Current().Use<Devices>();
}

} // namespace

bool TouchBegan() {
    return Get().finger.changed && TouchHeld();
}

bool TouchHeld() {
    return Get().finger.now.down;
}

bool TouchEnded() {
    return Get().finger.changed && !TouchHeld();
}

Vec2 TouchPosition() {
    return Get().finger.now.position;
}

float Wheel() {
    return Get().wheel;
}

bool BackPressed() {
    return Get().back.changed && Get().back.now.down;
}

bool BackReleased() {
    return Get().back.changed && !Get().back.now.down;
}

const std::string& Typed() {
    return Get().typed;
}

void SetMultiTouch(bool on) {
    Get().multiTouch = on;
}

bool IsMultiTouch() {
    return Get().multiTouch;
}

void SetTextEntry(bool on) {
    Get().textEntry = on;
}

bool IsTextEntry() {
    return Get().textEntry;
}

void Press(Vec2 position) {
    Get().finger.queue.push_back({true, position});
}

void Move(Vec2 position) {
    Get().finger.queue.push_back({Get().finger.Latest().down, position});
}

void Release() {
    // Harmless when the finger is already up: the sample flips nothing, so no second TouchEnded
    // follows.
    Get().finger.queue.push_back({false, Get().finger.Latest().position});
}

void TurnWheel(float notches) {
    Get().nextWheel += notches;
}

void SetBackKey(bool down) {
    Get().back.queue.push_back({down, {}});
}

void Type(std::string_view text) {
    Get().nextTyped += text;
}

void BeginFrame() {
    Devices& devices = Get();
    devices.finger.Advance();
    devices.back.Advance();
    // Hands over what has gathered since the last frame and starts again from nothing, so no notch
    // or character is seen twice.
    devices.wheel = std::exchange(devices.nextWheel, 0);
    devices.typed = std::exchange(devices.nextTyped, {});
}

} // namespace engine::Input
