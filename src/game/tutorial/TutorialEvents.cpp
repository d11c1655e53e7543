/*
 * Runs the tutorial as a table of seconds and handlers. Once timeCountStarted is set, OnUpdate
 * adds up scaled time and calls the handler whose second has come. Handlers take the next line
 * from tutorialNo, so their order in time fixes which line is spoken. The super-weapon lesson runs
 * across this as a state, from NotYet through AwaitingRelease and Forced to Done, and the dialogue
 * box reads that state too.
 */
#include "game/tutorial/TutorialEvents.h"

#include "engine/animation/Animator.h"
#include "engine/animation/ClipPlayer.h"
#include "game/audio/SoundManager.h"
#include "game/bosses/intro/DialogQuillo.h"
#include "game/bosses/intro/Dialogue.h"
#include "game/tutorial/Tut_DialogBossAndSensei.h"
#include "game/tutorial/foes/Tut_BossPlane.h"
#include "game/tutorial/foes/Tut_SetEnemyWave.h"
#include "game/tutorial/hero/Tut_PlaneManager.h"
#include "game/tutorial/hero/Tut_QuilloPlane.h"
#include "game/tutorial/stage/Tut_LevelGenerator.h"
#include "game/tutorial/stage/Tut_PopUpHandler.h"

namespace {

const Registered<TutorialEvents> registered;

constexpr float LessonTimeScale = 0.01f;
constexpr float RearmSeconds = 1.5f;
constexpr std::string_view LessonPanel = "BossHealthArmorScoreHolderForce";

} // namespace

void TutorialEvents::Describe(TypeInfo<TutorialEvents>& type) {
    type.Operation("ForceClickedYES", &TutorialEvents::ForceClickedYES);
    type.Operation("ForceClickedNO", &TutorialEvents::ForceClickedNO);
    // CallAfter in OnUpdate refers to this operation by its name, so the two strings must stay the
    // same.
    type.Operation("ResetEventTrigger", &TutorialEvents::ResetEventTrigger);
    type.Static(timeCountStarted, tutorialNo, expectingRelease, releasedFinger);
}

// Every pass starts like the first, whatever has been flown since the launch.
void TutorialEvents::OnCreate() {
    timeCountStarted = releasedFinger = false;
    tutorialNo = 0;
    expectingRelease = Lesson::NotYet;
    Tut_SetEnemyWave::currentIndex = 0;
    Tut_LevelGenerator::currentStage = 1;
    Tut_PopUpHandler::ResetGameState();
}

void TutorialEvents::OnStart() {
    dialog = Scenes::At(Dialogue::BossBox)->Require<Tut_DialogBossAndSensei>();
    boss = Scenes::At("BossPlaneHOLDER_Ultimate");
    // The handle is fetched here and kept, so that BringInBoss can wake the boss later.
    boss->SetActive(false);
    DialogQuillo::quilloCanSpeak = false;
}

// However the scene is left, the stages need their answer and their boss back.
void TutorialEvents::OnDestroy() {
    DialogQuillo::quilloCanSpeak = DialogQuillo::noTutorial = true;
}

void TutorialEvents::OnUpdate() {
    struct Event {
        int second;
        void (TutorialEvents::*happen)();
    };
    // Each second may appear only once, because the search stops at the first match. Adding,
    // removing or reordering a handler that speaks shifts the lines of those after it.
    static constexpr auto Timeline = std::to_array<Event>({
        {2, &TutorialEvents::Greet},
        {16, &TutorialEvents::ShowLine},
        {23, &TutorialEvents::AskForRelease},
        {30, &TutorialEvents::LosePatience},
        {37, &TutorialEvents::SpeakAgain},
        {43, &TutorialEvents::BringInBoss},
        {47, &TutorialEvents::ShowLine},
        {51, &TutorialEvents::LetBossDescend},
        {55, &TutorialEvents::LetBossTaunt},
        {68, &TutorialEvents::BeginFight},
        {95, &TutorialEvents::EndFight},
    });

    if (!timeCountStarted) return;
    timeElapsed += Time::Delta();
    if (Time::Scale() == 0) return; // paused in this very frame
    const bool isOver = Tut_QuilloPlane::Instance()->IsDead() || Tut_PopUpHandler::Instance()->IsLeaving() || !boss;
    // The time is cut to whole seconds, so the entry for 16 matches from 16.0 up to just under 17.
    // An event would therefore match on many frames; eventTriggered stops that, and at normal
    // speed the 1.5 seconds until it is cleared outlast the match. The closest entries are four
    // seconds apart, which leaves time to rearm.
    const auto* event = std::ranges::find(Timeline, static_cast<int>(timeElapsed), &Event::second);
    if (isOver || eventTriggered || event == Timeline.end()) return;

    eventTriggered = true;
    CallAfter("ResetEventTrigger", RearmSeconds);
    (this->*event->happen)();
}

void TutorialEvents::Greet() {
    dialog->DetermineDialogProperties(tutorialNo++);
    Dialogue::Play(Dialogue::BossPanel); // its clip brings the box along
}

void TutorialEvents::ShowLine() {
    dialog->DetermineDialogProperties(tutorialNo++);
    Dialogue::BringIn(Dialogue::BossBox);
}

void TutorialEvents::AskForRelease() {
    // The step is set before the line is shown, so that TypeTextBoss finds it and leaves the
    // request on screen after typing.
    expectingRelease = Lesson::AwaitingRelease;
    ShowLine();
}

// If the finger was lifted in time there is nothing to force. Otherwise the lesson starts anyway,
// and releasedFinger, still false, selects the impatient line.
void TutorialEvents::LosePatience() {
    if (releasedFinger) return;
    Tut_PopUpHandler::Instance()->ShowSlowTimeScreen();
    ForceClickedYES();
}

void TutorialEvents::SpeakAgain() {
    // ForceLesson switched this box off, so it must be active again before it can speak.
    dialog->object->SetActive(true);
    ShowLine();
}

void TutorialEvents::BringInBoss() {
    boss->SetActive(true);
    boss->Send("FirstPositionBoss");
    // Slowing stays blocked until BeginFight allows it again at second 68.
    ForbidSlowMotion();
}

void TutorialEvents::LetBossDescend() {
    // Tut_BossReady::TemporarilyStop froze this clip by setting its speed to 0; a speed of 1 lets
    // it run on from there.
    boss->Child(0)->Require<ClipPlayer>()->State(Tut_BossReady::ArrivalClip).speed = 1;
    Dialogue::Play(Dialogue::BossPanel, "BossInterfaceDeparting");
}

void TutorialEvents::LetBossTaunt() {
    // Greet is used rather than ShowLine because the panel was sent away at second 51 and has to
    // return with the box.
    Greet();
    SoundManager::Instance()->Play_DialogPopupArrival();
    DialogQuillo::quilloCanSpeak = true;
    DialogQuillo::noTutorial = false;
    SoundManager::Instance()->Stop_GameplayMusic();
}

void TutorialEvents::BeginFight() {
    DialogQuillo::noTutorial = true;
    boss->Child(0)->Require<ClipPlayer>()->Play("BossPlaneMovement1");
    boss->Send("FireAway");
    Tut_PlaneManager::Instance()->dontSlowTime = HeroController::SlowingAllowed;
    SoundManager::Instance()->Play_BossMusic();
}

void TutorialEvents::EndFight() {
    ShowLine();
    DialogQuillo::quilloCanSpeak = false;
    boss->Send("LaunchSecretWeapon");
    ForbidSlowMotion();
}

void TutorialEvents::ForbidSlowMotion() {
    Tut_PlaneManager::Instance()->ForceNormalTime();
    Tut_PlaneManager::Instance()->dontSlowTime = HeroController::SlowingBlockedForGood;
}

void TutorialEvents::ForceClickedYES() {
    // Acts only while a release is awaited, so a second call finds the step at Forced and can't
    // skip further lines.
    if (expectingRelease != Lesson::AwaitingRelease) return;
    tutorialNo += 2; // the lesson's own box speaks one of those two
    Tut_PlaneManager::Instance()->menuIsActive = true;
    ForceLesson();
}

// Unlike ForceClickedYES, this leaves tutorialNo and menuIsActive as they are.
void TutorialEvents::ForceClickedNO() {
    Tut_PopUpHandler::Instance()->ShowSlowTimeScreen();
    ForceLesson();
}

void TutorialEvents::ForceLesson() {
    // TypeTextBoss looks at this step to choose the lesson's text, so it is set before the lesson
    // box's arrival clip starts.
    expectingRelease = Lesson::Forced;
    Tut_PopUpHandler::Instance()->OfferFreeWeapons();
    // Time nearly stops, and timeElapsed with it: a real second adds only 0.01 to the timeline, so
    // the next events wait for the lesson.
    Time::SetScale(LessonTimeScale);

    const Handle<Object> usualBox = Scenes::At(Dialogue::BossBox);
    usualBox->SetLocalScale(Vec3(0.001f));
    usualBox->SetActive(false);
    const Handle<Object> lessonBox = Scenes::At("BossDialogHolderForce");
    lessonBox->Parent()->At(LessonPanel)->SetActive(true);
    lessonBox->Child(0)->Require<Animator>()->Play("DialogArrivalBoss");
    SoundManager::Instance()->Play_DialogPopupArrival();
}

// Does nothing unless the lesson is up, so repeated calls are harmless. It doesn't touch the time
// scale.
void TutorialEvents::EndLesson() {
    if (expectingRelease != Lesson::Forced) return;
    Scenes::At(LessonPanel)->SetActive(false);
    expectingRelease = Lesson::Done;
}
