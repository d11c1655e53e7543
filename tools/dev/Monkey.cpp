/*
 * Plays the game with random input for a set span of game time and, after each bout, checks that
 * play can still go on. Monkey first writes a random save, then alternates bouts of meddling with
 * a hand-over, in which the autopilot and a few menu taps must bring the game back to a steady
 * state. A failed hand-over is counted and the game is opened afresh, so one run can find several
 * dead ends. Every random choice here comes from one stream, seeded with the same number as the
 * game. The run passes only if nothing was stuck and no errors were gathered.
 */
#include "Command.h"
#include "Errors.h"
#include "engine/services/Input.h"
#include "engine/services/Screen.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "game/gameplay/hero/Hero.h"
#include "game/gameplay/hero/HeroController.h"
#include "game/gameplay/hud/StagePopUps.h"
#include "game/gameplay/stage/WorldScroller.h"
#include "game/menus/map/StageEntry.h"
#include "game/progress/CurrencyManager.h"
#include "game/progress/EnergyManager.h"
#include "game/progress/MaxStage.h"
#include "game/progress/upgrades/UpgradeDefinition.h"
#include "harness/Autopilot.h"
#include "harness/Flight.h"
#include "harness/Menus.h"
#include "harness/Skills.h"
#include "harness/Widgets.h"

namespace {

constexpr float Patience = 90;    // seconds in which play must go on: enough for a boss's talk, or the comic
constexpr float LongestLeg = 240; // seconds that the autopilot is given to reach a boss or its end

struct Request {
    int seed = 1;
    int minutes = 5;
};

Vec2 MiddleOf(const Button& button) {
    return Canvas::RootOf(*button.object)->WorldToScreen(button.object->Position());
}

/// The buttons that a tap would reach now.
std::vector<Handle<Button>> ButtonsInReach() {
    std::vector<Handle<Button>> buttons = Scenes::FindAllByType<Button>();
    std::erase_if(buttons, [](const Handle<Button>& button) {
        const Vec2 point = MiddleOf(*button);
        // Points off the screen are dropped before any raycast is made.
        if (!Rect::Between(Vec2(0), Screen::Size()).Contains(point)) return true;
        const auto hits = EventSystem::RaycastAll(point);
        // Only the front hit counts, so a button under a panel is out of reach, while a hit on
        // something inside the button still reaches it.
        return hits.empty() || !hits.front()->IsInside(*button->object);
    });
    return buttons;
}

// The test of the controller must come first, as the rest reads through it. The pop-ups and the
// scroller are taken to exist whenever the controller does.
bool IsInControl() {
    const Handle<HeroController> controller = HeroController::Instance();
    return controller && controller->gameActive && controller->isShooting && controller->normalTime &&
           !controller->bossTimePart && !StagePopUps::Instance()->IsLeaving() && Time::Scale() == 1 &&
           WorldScroller::Instance()->CanMove() && WorldScroller::Instance()->speed > 0;
}

bool IsHome() {
    return harness::CanTap("PlayHolder/Play");
}

/// Does what no player would, in any order, and now and then checks that a sensible player could still go on.
class Monkey {
public:
    explicit Monkey(int seed)
        : game({.seed = static_cast<std::uint64_t>(seed), .firstLaunch = true}),
          dice(static_cast<std::uint64_t>(seed)) {}

    void Play(float seconds);

    harness::Game game;
    // Hand-overs that failed, and one more if an exception ended the run.
    int stuck = 0;

private:
    void PrepareSave();
    void Meddle();
    void TapAButton();
    /// Tells whether play could go on.
    bool HandOver();
    bool RegainControl();
    void StepTowardHome();
    void FlyOn();

    // The integer Range leaves out its upper bound, which the indexing in TapAButton relies on
    // too. OneIn(4) draws 0 to 3 and so holds for one roll in four.
    bool OneIn(int chances) { return dice.Range(0, chances) == 0; }
    // Braces fix the order of the two draws, across and then up. As plain function arguments they
    // could be drawn in either order, and a seed might not replay the same run.
    Vec2 Anywhere() { return Screen::Size() * Vec2{dice.Range(0.0f, 1.0f), dice.Range(0.0f, 1.0f)}; }

    RandomStream dice;
    // Built from the game, so it must stay declared after it.
    harness::Autopilot autopilot{game};
};

void Monkey::Play(float seconds) {
    PrepareSave();
    game.Open("Splash");
    // The time is looked at only between rounds, so the last bout and its hand-over may run past
    // the limit.
    while (Time::Real() < seconds) {
        for (int left = dice.Range(5, 60); left > 0; --left) Meddle();
        fmt::print("{:4.0f} s: handing over in {}\n", Time::Real(), Scenes::ActiveName());
        if (HandOver()) continue;
        ++stuck;
        fmt::print("{:4.0f} s: stuck in {} at time scale {}\n", Time::Real(), Scenes::ActiveName(), Time::Scale());
        // A new start, so that the rest of the run is not spent in the same dead end.
        game.Open("Bootstrap");
    }
}

void Monkey::PrepareSave() {
    if (OneIn(4)) return; // a first launch
    Store::SetInt("TutorialCompleted", 1);
    // Levels 0 to 10, as the upper bound is left out.
    harness::SetUpgradeLevels(dice.Range(0, 11));
    if (OneIn(2)) {
        // Up to 29 draws, in which the same id may come up more than once.
        for (int left = dice.Range(1, 30); left > 0; --left)
            harness::Unlock(dice.Range(UpgradeDefinition::FirstBulletId, UpgradeDefinition::LastSkillId + 1));
    }
    MaxStage::Write(dice.Range(1, 13));
    Store::SetInt(CurrencyManager::COIN_KEY, dice.Range(0, 50'000));
    Store::SetInt(CurrencyManager::DIAMOND_KEY, dice.Range(0, 3'000));
}

// One act, then a pause. The bounds are cumulative: a roll of 80 passes 75 but not 87, so it goes
// back, which has 12 chances in 100. What is left from 93 up, 7 in 100, just lets the game run.
void Monkey::Meddle() {
    const int roll = dice.Range(0, 100);
    if (roll < 30) {
        TapAButton();
    } else if (roll < 45) {
        game.Release();
        game.Tap(Anywhere());
    } else if (roll < 60) {
        // Drawn in two statements rather than inside the call, whose arguments have no fixed
        // order, so that a seed gives the same drag each time.
        const Vec2 from = Anywhere();
        const Vec2 to = Anywhere();
        game.Drag(from, to, dice.Range(0.02f, 0.8f));
    } else if (roll < 75) {
        // A press made here is left down, so the acts that follow may happen under a held finger
        // until one of them lifts it.
        Input::TouchHeld() ? game.Release() : game.Press(Anywhere());
    } else if (roll < 87) {
        game.Back();
    } else if (roll < 93) {
        game.SetFocus(false);
        // May be no frame at all, so that focus is lost and regained within one frame.
        game.Step(dice.Range(0, 10));
        game.SetFocus(true);
    } else {
        game.Run(dice.Range(0.5f, 3.0f));
    }
    // With a draw of 0, the next act falls in the same frame as this one.
    game.Step(dice.Range(0, 25));
}

// StepTowardHome taps through here too, so its way out through one of the ending buttons is also
// mostly passed over.
void Monkey::TapAButton() {
    game.Release();
    const auto buttons = ButtonsInReach();
    if (buttons.empty()) return;
    const Button& button = *buttons[dice.Range(0, static_cast<int>(buttons.size()))];
    // Most chances to end a flight are let pass, or none would get far.
    const bool ends = button.object->name == "RestartButton" || button.object->name == "QuitButton";
    if (!ends || OneIn(5)) game.Tap(MiddleOf(button));
}

// False only if control could not be regained. From home it mostly enters a stage, or else leaves
// the monkey in the menus; anywhere else it flies on.
bool Monkey::HandOver() {
    if (!RegainControl()) return false;
    if (IsHome()) {
        if (OneIn(3)) return true;
        // Energy is filled and the stage's cost is added before entering, so that a poor save is
        // not mistaken for a dead end.
        EnergyManager::Instance()->SetCurrentEnergy(EnergyManager::MaxEnergy);
        // From 1 to the highest stage reached: if that is 12, Range(1, 13) gives 1 to 12.
        const int stage = dice.Range(1, MaxStage::Read() + 1);
        CurrencyManager::Instance()->AddCoin(StageEntry::Cost(stage));
        harness::EnterStage(game, stage);
        return true;
    }
    FlyOn();
    return true;
}

bool Monkey::RegainControl() {
    const double end = Time::Real() + Patience;
    // The calm frames must come in a row, as one restless frame sets the count back to 0. At 60
    // frames a second, 90 of them are a second and a half.
    for (int calmFrames = 0; calmFrames < 90;) { // a popup or a change of scene may be on its way
        if (Time::Real() > end) return false;
        const bool calm = IsInControl() || IsHome();
        calmFrames = calm ? calmFrames + 1 : 0;
        // With a hero there is a flight, whose panels the autopilot can tap away. When calm at
        // home it has no finger to move and only lets a frame pass.
        if (calm || Hero::Instance()) {
            autopilot.Step();
        } else {
            StepTowardHome();
        }
    }
    // The autopilot may have left the finger down.
    game.Release();
    return true;
}

// Prefers a button that closes or leads back. If none is in reach, it tries the back key or a
// random button with even chances, so that repeated calls do not keep trying one thing that has no
// effect.
void Monkey::StepTowardHome() {
    game.Release();
    const auto buttons = ButtonsInReach();
    const auto wayBack = std::ranges::find_if(buttons, [](const Handle<Button>& button) {
        return button->object->name == "Close" || button->object->name == "Back";
    });
    if (wayBack != buttons.end()) {
        game.Tap(MiddleOf(**wayBack));
    } else if (OneIn(2)) {
        game.Back();
    } else {
        TapAButton();
    }
    // Lets the tap take effect before the buttons in reach are looked up again.
    game.Run(0.7f);
}

// Often up to the boss's arrival or its death, or to the hero's: the moments when most can go wrong.
void Monkey::FlyOn() {
    const Handle<StagePopUps> popUps = StagePopUps::Instance();
    const auto eventful = [&] {
        // The missing pop-ups are tested first, since the tests after it read through them and the
        // hero.
        return !popUps || popUps->bossDestroyed || HeroController::Instance()->bossTimePart ||
               Hero::Instance()->IsDead();
    };
    autopilot.heals = OneIn(2);
    // Half the flights may last up to 240 seconds, the others 1 to 15. Reaching an event and
    // running out of time are equally good ends, so the result is dropped.
    static_cast<void>(autopilot.FlyUntil(eventful, OneIn(2) ? LongestLeg : dice.Range(1.0f, 15.0f)));
}

bool LetLoose(const Request& request) {
    Monkey monkey(request.seed);
    try {
        monkey.Play(static_cast<float>(request.minutes) * 60);
    } catch (const std::exception& failure) {
        // An exception ends the whole run, unlike a failed hand-over, but the errors gathered
        // until then are still printed below.
        ++monkey.stuck;
        fmt::print("{:4.0f} s: {}\n", Time::Real(), failure.what());
    }
    const int errors = dev::PrintErrors(monkey.game.TakeErrors());
    fmt::print("errors={} stuck={}\n", errors, monkey.stuck);
    return errors == 0 && monkey.stuck == 0;
}

const dev::Command command("monkey", "Tap, drag and interrupt at random",
                           [](dev::Options& options) -> std::function<bool()> {
                               // Shared with the returned function, which runs after this one has
                               // returned and reads the values that the options have set by then.
                               const auto request = std::make_shared<Request>();
                               options.Add("--seed", request->seed, "Of the monkey's and the game's random numbers");
                               options.Add("--minutes", request->minutes, "Of game time");
                               return [request] { return LetLoose(*request); };
                           });

} // namespace
