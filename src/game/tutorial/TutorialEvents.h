#pragma once

#include "game/core/Prelude.h"

class Tut_DialogBossAndSensei;

/// The tutorial's timeline. Its class-wide fields are the state of the lesson, which the other tutorial classes share.
class TutorialEvents final : public Behaviour {
public:
    /// The steps of the super-weapon lesson.
    enum class Lesson { NotYet, AwaitingRelease, Forced, Done };

    static void Describe(TypeInfo<TutorialEvents>& type);

    /// Holds the game still until a weapon is used, if the player has been asked to lift the finger.
    static void ForceClickedYES();
    /// The same at any step.
    static void ForceClickedNO();
    /// Takes the lesson's panel away, if it is up.
    static void EndLesson();

    static inline bool timeCountStarted = false;
    static inline int tutorialNo = 0; ///< the next line to be spoken
    static inline Lesson expectingRelease = Lesson::NotYet;
    static inline bool releasedFinger = false; ///< the player lifted the finger when asked to

    float timeElapsed = 0; ///< scaled seconds since the tap on the start circle

private:
    void OnCreate() override;
    void OnStart() override;
    void OnUpdate() override;
    void OnDestroy() override;
    void ResetEventTrigger() { eventTriggered = false; }

    void Greet();
    void ShowLine();
    void AskForRelease();
    void LosePatience();
    void SpeakAgain();
    void BringInBoss();
    void LetBossDescend();
    void LetBossTaunt();
    void BeginFight();
    void EndFight();

    static void ForceLesson();
    static void ForbidSlowMotion();

    Handle<Tut_DialogBossAndSensei> dialog;
    Handle<Object> boss;
    bool eventTriggered = false;
};
