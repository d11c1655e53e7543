/*
 * Types the tutorial's lines letter by letter into a text box. DetermineDialogProperties clears
 * the box and stores the line, and TypeTextBoss types it afterwards, so the two must run in that
 * order. During the forced lesson TypeTextBoss ignores the stored line and hands over to
 * TypeForcedText, which picks its own line and its own box. The shared state is
 * TutorialEvents::expectingRelease, which also decides whether the box leaves.
 */
#include "game/tutorial/Tut_DialogBossAndSensei.h"

#include "engine/animation/Animator.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/bosses/intro/Dialogue.h"
#include "game/tutorial/TutorialEvents.h"

namespace {

const Registered<Tut_DialogBossAndSensei> registered;

using Lesson = TutorialEvents::Lesson;

constexpr std::array<std::string_view, 9> messages{
    "Tap, hold & move your finger to navigate the plane!",
    "Collect stars to buy upgrades & weapons for your plane!",
    "Release finger to use super weapons!",
    "You didn't release your finger, I don't have time for this. Now click on weapon to use it!",
    "Click on weapon to use it!",
    "Upgrade your weapons in the hangar.",
    "Beware! This is a very powerful enemy!",
    "Zezuze: Mighty Zezuze crunch you in no time! Foolish little quillo!",
    "This ends now!",
};
constexpr int FingerKeptLine = 3;
constexpr int FingerLiftedLine = 4;
constexpr int FirstBossLine = 7;

} // namespace

void Tut_DialogBossAndSensei::Describe(TypeInfo<Tut_DialogBossAndSensei>& type) {
    type.Operation("TypeTextBoss", &Tut_DialogBossAndSensei::TypeTextBoss);
    type.Operation("TypeTextSenseiShop", &Tut_DialogBossAndSensei::TypeTextSenseiShop);
}

void Tut_DialogBossAndSensei::OnCreate() {
    BossMessageText = Scenes::At("BossMessageText")->Require<Text>();
    BossMessageText->text.clear();
    ShowName();
}

void Tut_DialogBossAndSensei::ShowName() const {
    Scenes::At("BossNameText")->Require<Text>()->text = currentName;
}

void Tut_DialogBossAndSensei::DetermineDialogProperties(int number) {
    BossMessageText->text.clear();
    if (number >= FirstBossLine) {
        currentName = bossName;
        Scenes::At("BossFace")->Require<Image>()->sprite = Scenes::At("BossReference1")->Require<Image>()->sprite;
        ShowName();
    }
    message = messages.at(number);
}

Routine Tut_DialogBossAndSensei::TypeTextBoss() {
    if (TutorialEvents::expectingRelease == Lesson::Forced) {
        co_await TypeForcedText();
        co_return;
    }
    co_await Dialogue::TypeLine(BossMessageText, message, letterPause);
    co_await Seconds(1);
    // The step is read again because it may have changed while the line was being typed. While a
    // release is awaited the request stays on screen, and in the forced lesson ForceLesson has
    // already put this box away.
    const Lesson step = TutorialEvents::expectingRelease;
    if (step == Lesson::NotYet || step == Lesson::Done) Dialogue::Play(Dialogue::BossBox, "DialogDepartingBoss");
}

Routine Tut_DialogBossAndSensei::TypeForcedText() {
    BossMessageText = Scenes::At("BossMessageTextForce")->Require<Text>();
    BossMessageText->text.clear();
    message = messages[TutorialEvents::releasedFinger ? FingerLiftedLine : FingerKeptLine];
    // The loop walks a copy, since the coroutine is suspended between letters and a change to
    // message in the meantime would upset the iteration.
    for (const char letter : std::string(message)) {
        Dialogue::TypeLetter(*BossMessageText, letter);
        // At the lesson's time scale of 0.01, a scaled pause of 0.035 seconds would last 3.5 real
        // seconds per letter.
        co_await RealSeconds(letterPause);
    }
    co_await RealSeconds(2);
    Scenes::At("BossDialogHolderForce/AnimationHolder")->Require<Animator>()->Play("DialogDepartingBoss");
}

Routine Tut_DialogBossAndSensei::TypeTextSenseiShop() {
    message = "This is the hangar, here you can spend your precious stars to upgrade your plane.";
    co_await Dialogue::TypeLine(BossMessageText, message, letterPause);
    co_await Seconds(1);
    // The box leaves first and the panel half a second later; the last wait gives the panel's clip
    // a second to play before the panel is switched off.
    Dialogue::Play(Dialogue::BossBox, "DialogDepartingSenseiShop");
    co_await Seconds(0.5f);
    Dialogue::Play(Dialogue::BossPanel, "BossInterfaceDeparting");
    co_await Seconds(1);
    Scenes::At(Dialogue::BossPanel)->SetActive(false);
}
