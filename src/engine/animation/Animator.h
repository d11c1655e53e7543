#pragma once

#include <set>
#include <string>

#include "engine/animation/Playback.h"

namespace engine {

/// A state machine whose states are clips. It enters its default state at each activation, and holds a state's last
/// pose until a transition or Play takes it elsewhere.
class Animator final : public Playback {
public:
    /// Taken when its trigger is set or its flag has the wanted value; with neither, when the clip has ended.
    struct Transition {
        static void Describe(TypeInfo<Transition>& type);

        std::string from; ///< empty for any other state
        std::string to;
        std::string trigger;
        std::string flag;
        bool is = true;
    };

    static void Describe(TypeInfo<Animator>& type);

    /// A state that is still running goes on. Throws when there is no such state.
    void Play(std::string_view name);
    void PlayFrom(std::string_view name, float normalizedTime);

    /// It stays set until a transition uses it.
    void SetTrigger(std::string_view name) { triggers.emplace(name); }
    void SetFlag(std::string_view name, bool value);
    bool GetFlag(std::string_view name) const { return flags.contains(name); }

    bool IsIn(std::string_view name) const { return current && current->name == name; }
    /// Of the current state; 1 when there is none.
    float NormalizedTime() const { return current ? current->NormalizedTime() : 1; }

private:
    void Tick(float seconds) override;
    void OnEnable() override;
    void OnDisable() override;
    void OnValidate() const override;
    bool IsDue(const Transition& transition) const;

    std::vector<Transition> transitions;
    std::set<std::string, std::less<>> triggers, flags;
    bool ended = false;
};

} // namespace engine
