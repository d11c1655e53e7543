#pragma once

#include "game/core/Prelude.h"

/// The tutorial's timeline. Its class-wide fields are the state of the lesson, which the other tutorial classes share.
class TutorialEvents final : public Behaviour {
public:
    /// The steps of the super-weapon lesson.
    enum class Lesson { NotYet, AwaitingRelease, Forced, Done };

    static inline Lesson expectingRelease = Lesson::NotYet;
    static inline bool releasedFinger = false; ///< the player lifted the finger when asked to
};
