// Routines: coroutines that a behaviour starts and the engine resumes. Pass their arguments by value, and never make
// one from a capturing lambda.
//
//   co_await NextFrame();   co_await Seconds(0.5f);   co_await RealSeconds(2);   co_await EndOfFrame();
//   co_await OtherRoutine();                 // runs it here and now, as a part of this one
//   co_await other->StartRoutine(Work());    // waits until a routine that runs on its own has ended
#pragma once

#include <coroutine>
#include <exception>
#include <memory>
#include <utility>

#include "engine/scene/Handle.h"

namespace engine {

struct RoutineRun;

/// What a suspended routine waits for. Every wait takes at least until the next frame, except EndOfFrame.
struct RoutineWait {
    enum class Kind { Scaled, Real, EndOfFrame };

    Kind kind = Kind::Scaled;
    float seconds = 0;
};

constexpr RoutineWait NextFrame() {
    return {};
}
constexpr RoutineWait Seconds(float seconds) {
    return {RoutineWait::Kind::Scaled, seconds};
}
constexpr RoutineWait RealSeconds(float seconds) {
    return {RoutineWait::Kind::Real, seconds};
}
/// Resumes when the frame has been drawn.
constexpr RoutineWait EndOfFrame() {
    return {RoutineWait::Kind::EndOfFrame};
}

/// A started routine. True while it runs.
class RoutineHandle {
public:
    RoutineHandle() = default;
    explicit RoutineHandle(std::weak_ptr<RoutineRun> run) : run(std::move(run)) {}

    explicit operator bool() const;
    /// Does nothing when it has ended. A routine that stops itself runs on to its next wait.
    void Stop() const;

private:
    std::weak_ptr<RoutineRun> run;
};

class [[nodiscard]] Routine {
public:
    struct promise_type {
        /// Suspends unless there is nothing to wait for.
        struct Pause : std::suspend_always {
            bool await_ready() const noexcept { return ready; }
            bool ready = false;
        };

        promise_type() = default;
        /// A method of a component notes that component, so that it never resumes on a destroyed one.
        template <class Self, class... Args>
        requires std::derived_from<std::remove_cvref_t<Self>, Entity>
        explicit promise_type(Self& self, Args&&...) : subject(self.Id()) {}

        Routine get_return_object() { return Routine(std::coroutine_handle<promise_type>::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { failure = std::current_exception(); }

        Pause await_transform(RoutineWait wait) const;
        Pause await_transform(Routine inner) const;
        Pause await_transform(const RoutineHandle& other) const;

        RoutineRun* run = nullptr;
        EntityId subject;
        std::exception_ptr failure;
    };

    Routine(Routine&& other) noexcept : frame(std::exchange(other.frame, {})) {}
    Routine& operator=(Routine&& other) noexcept {
        std::swap(frame, other.frame);
        return *this;
    }
    ~Routine() {
        if (frame) frame.destroy();
    }

private:
    friend struct RoutineRun;

    explicit Routine(std::coroutine_handle<promise_type> frame) : frame(frame) {}

    std::coroutine_handle<promise_type> frame;
};

} // namespace engine
