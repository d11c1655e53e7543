/*
 * Runs sequences of timed changes. The Tween constructor registers a shared Run with TweenSystem,
 * and the building calls add entries with start times measured from the beginning of the sequence.
 * In the Animate phase each Run adds the frame's time and applies the entries whose start has
 * come. A Run is dropped once its length has passed, it is killed, its owner is gone or a change
 * throws.
 */
#include "engine/animation/Tween.h"

#include "engine/scene/World.h"
#include "engine/services/Time.h"

namespace engine {

struct Tween::Run {
    struct Entry {
        float start;
        Change change;
        std::function<void(float)> apply;
        bool done = false;
    };

    bool IsRunning() const { return !over && owner.IsAlive(); }

    void Advance() {
        time += realTime ? Time::RealDelta() : Time::Delta();
        for (Entry& entry : entries) {
            // IsRunning is asked for each entry, because an earlier one may have killed the tween
            // or its owner.
            if (entry.done || time < entry.start || !IsRunning()) continue;
            if (!entry.apply) entry.apply = entry.change.begin();
            // A change of zero seconds is done at once and gets 1, so the division below is never
            // reached with zero.
            entry.done = time >= entry.start + entry.change.seconds;
            entry.apply(entry.done ? 1 : Eased(entry.change.ease, (time - entry.start) / entry.change.seconds));
        }
        over |= time >= length;
    }

    EntityId owner;
    std::string id;
    std::vector<Entry> entries;
    float time = 0;
    float length = 0;
    bool realTime = false;
    bool over = false;
};

class TweenSystem final : public System {
public:
    void Step(Phase phase) override {
        if (phase != Phase::Animate) return;
        for (const auto& run : std::vector(runs)) { // a copy, since a tween may start another
            try {
                run->Advance();
            } catch (const std::exception& failure) {
                run->over = true;
                World::Current().Report(fmt::format("a tween failed: {}", failure.what()), failure);
            }
        }
        std::erase_if(runs, [](const auto& run) { return !run->IsRunning(); });
    }

    std::vector<std::shared_ptr<Tween::Run>> runs;
};

Tween::Change Tween::MoveTo(Handle<Object> target, Vec3 to, float seconds, Ease ease) {
    return To([target] { return target->LocalPosition(); }, [target](Vec3 v) { target->SetLocalPosition(v); }, to,
              seconds, ease);
}

Tween::Change Tween::ScaleTo(Handle<Object> target, Vec3 to, float seconds, Ease ease) {
    return To([target] { return target->LocalScale(); }, [target](Vec3 v) { target->SetLocalScale(v); }, to, seconds,
              ease);
}

void Tween::KillAll(std::string_view id) {
    for (const auto& run : World::Current().Use<TweenSystem>().runs) run->over |= run->id == id;
}

Tween::Tween(const Entity& owner) : run(std::make_shared<Run>()) {
    run->owner = owner.Id();
    World::Current().Use<TweenSystem>().runs.push_back(run);
}

Tween& Tween::Append(Change change) {
    const float start = run->length;
    run->length += change.seconds;
    run->entries.push_back({start, std::move(change)});
    return *this;
}

Tween& Tween::Join(Change change) {
    // Starts with the last entry, not at the current end. Append of 0.3 s and Join of 0.5 s both
    // start at 0 and make the length 0.5, where the next Append begins.
    const float start = run->entries.empty() ? 0 : run->entries.back().start;
    run->length = std::max(run->length, start + change.seconds);
    run->entries.push_back({start, std::move(change)});
    return *this;
}

Tween& Tween::Wait(float seconds) {
    run->length += seconds;
    return *this;
}

Tween& Tween::Then(std::function<void()> action) {
    // Zero seconds long, so the action runs just once, and the length does not grow.
    return Append({[action = std::move(action)] { return [action](float) { action(); }; }});
}

Tween& Tween::First(std::function<void()> action) {
    Then(std::move(action));
    // Then put the entry last with the current length as its start. It needs start 0 to be due at
    // once, and the front place to run before other entries that start at 0.
    run->entries.back().start = 0;
    std::ranges::rotate(run->entries, run->entries.end() - 1);
    return *this;
}

Tween& Tween::InRealTime() {
    run->realTime = true;
    return *this;
}

Tween& Tween::SetId(std::string id) {
    run->id = std::move(id);
    return *this;
}

bool Tween::IsRunning() const {
    return run && run->IsRunning();
}

void Tween::Kill() const {
    if (run) run->over = true;
}

} // namespace engine
