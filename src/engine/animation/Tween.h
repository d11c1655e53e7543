#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/animation/Ease.h"
#include "engine/scene/Object.h"

namespace engine {

/// A sequence of timed changes that code makes. It starts with the next tween update and dies with its owner.
///
///   Tween(*this).Append(Tween::ScaleTo(panel, Vec3(1), 0.3f, Ease::OutBack)).Join(fade).Then([this] { Done(); });
class Tween {
public:
    /// One change. `begin` runs when its turn comes, and gives the function that takes the eased progress.
    struct Change {
        std::function<std::function<void(float)>()> begin;
        float seconds = 0;
        Ease ease = Ease::Linear;
    };

    /// From whatever `get` gives when its turn comes.
    template <class Get, class Set, class T>
    static Change To(Get get, Set set, T to, float seconds, Ease ease = Ease::OutQuad) {
        const auto begin = [=] { return [=, from = T(get())](float t) { set(from * (1 - t) + to * t); }; };
        return {begin, seconds, ease};
    }
    /// Local position and scale.
    static Change MoveTo(Handle<Object> target, Vec3 to, float seconds, Ease ease = Ease::OutQuad);
    static Change ScaleTo(Handle<Object> target, Vec3 to, float seconds, Ease ease = Ease::OutQuad);
    /// Ends every tween with that id where it stands.
    static void KillAll(std::string_view id);

    /// Refers to no tween.
    Tween() = default;
    explicit Tween(const Entity& owner);

    /// After everything so far.
    Tween& Append(Change change);
    /// Together with the change appended last.
    Tween& Join(Change change);
    Tween& Wait(float seconds);
    Tween& Then(std::function<void()> action);
    /// Before everything else.
    Tween& First(std::function<void()> action);
    Tween& InRealTime();
    Tween& SetId(std::string id);

    bool IsRunning() const;
    /// Ends it where it stands.
    void Kill() const;

private:
    friend class TweenSystem;
    struct Run;

    std::shared_ptr<Run> run;
};

} // namespace engine
