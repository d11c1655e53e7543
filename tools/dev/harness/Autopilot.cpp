/*
 * Plays a flight as a steady player would, one frame per Step. Before the frame runs, Step heals
 * the hero if asked to and decides what the finger does. Panels come first, then the start of the
 * flight, then slow motion and the boss's talk; only when none of these holds does it steer to the
 * place that the navigator gives. Without a hero, Step just lets the frame pass.
 */
#include "harness/Autopilot.h"

#include "engine/render/Camera.h"
#include "engine/services/Input.h"
#include "engine/services/Screen.h"
#include "game/bosses/intro/DialogQuillo.h"
#include "game/gameplay/hero/Hero.h"
#include "game/gameplay/hero/HeroController.h"
#include "game/gameplay/hud/StagePopUps.h"
#include "game/gameplay/stage/WorldScroller.h"
#include "game/progress/CurrencyManager.h"
#include "game/tutorial/TutorialEvents.h"
#include "harness/Flight.h"
#include "harness/Widgets.h"

namespace harness {
namespace {

/// Long enough for a touch to end slow motion.
constexpr int FramesPerTouch = 15;

/// The button that leads on from the panel on top; empty when no panel is in the way.
std::string_view WayOn(StagePopUps& popUps) {
    // Tested before the popups, so the button of a forced lesson goes before that of any panel.
    if (Scenes::ActiveName() == "Tutorial" && TutorialEvents::expectingRelease == TutorialEvents::Lesson::Forced) {
        return "PowerUpTeslaHolder/AnimationHolder/ButtonUse";
    }
    switch (popUps.PopupType()) {
        case Popup::Pause: return "ResumeButton";
        // Once time moves again there is nothing to tap, and the empty name lets MoveFinger go on
        // to its other cases.
        case Popup::Confirmation: return Time::Scale() == 0 ? "StayButton" : "";
        case Popup::KeepPlaying:
            // Having exactly the price is enough to play on.
            return CurrencyManager::Instance()->Diamond() >= popUps.CalculateStarsForKeepPlaying() ? "KeepPlayingButton"
                                                                                                   : "NoThanksButton";
        case Popup::NoVideo: return "PopUpHolderNoVideo/AnimationHolder/Panel/OkButton";
        case Popup::GameOver: return "GameOverPopUp/AnimationHolder/PopUpHolder/AnimationHolder/RestartButton";
        default: return "";
    }
}

} // namespace

void Autopilot::Step() {
    if (const Handle<Hero> hero = Hero::Instance()) {
        // A dead hero is not healed, so a death takes its course even when healing is on.
        if (heals && !hero->IsDead()) {
            hero->AddHealthPercent(100);
            hero->AddArmorPercent(100);
        }
        if (HeroController::Instance()->guiCamera && !StagePopUps::Instance()->IsLeaving()) MoveFinger();
    }
    game.Step();
}

bool Autopilot::FlyUntil(const std::function<bool()>& condition, float limitSeconds) {
    const double end = Time::Real() + limitSeconds;
    // The condition is tested before the clock, so it counts even if it comes true in the very
    // last step, and no step is taken if it holds from the start.
    while (!condition()) {
        if (Time::Real() >= end) return false;
        Step();
    }
    return true;
}

void Autopilot::Fly(float seconds) {
    static_cast<void>(FlyUntil([] { return false; }, seconds));
}

void Autopilot::MoveFinger() {
    const HeroController& controller = *HeroController::Instance();
    StagePopUps& popUps = *StagePopUps::Instance();
    const bool slowed = Time::Scale() < 1 || !controller.normalTime;
    if (const std::string_view button = WayOn(popUps); !button.empty()) {
        TapButton(button);
    } else if (!WorldScroller::Instance()->CanMove()) {
        Retouch(StartCirclePoint());
    } else if (slowed || !Input::TouchHeld() || (controller.bossTimePart && !DialogQuillo::dialogPressed)) {
        Retouch(Screen::Size() * Vec2(0.5f, 0.02f)); // clear of every widget
    } else {
        Steer();
    }
}

void Autopilot::Steer() {
    const Vec2 place = navigator.NextPlace();
    HeroController& controller = *HeroController::Instance();
    // Here the finger goes straight to the spot for the wanted place. Otherwise only its movement
    // counts, so it is dragged by a share of the way still to go.
    if (controller.ControlType() == Steering::FingerFollow) {
        Input::Move(FingerFor(place));
        return;
    }
    constexpr float ShareOfTheWay = 0.13f; // each frame, which is as quick as following the finger
    const float pixelsPerUnit = Screen::Size().y / Camera::Main()->ViewRect().height;
    // If a unit is 64 pixels and the place is 2 units away, the finger moves 2 * 0.13 * 64, or
    // about 17 pixels, in this frame.
    const Vec2 drag = (place - Vec2(controller.object->Position())) * ShareOfTheWay * pixelsPerUnit;
    const Vec2 point = Input::TouchPosition() + drag;
    if (Rect::Between(Vec2(0), Screen::Size()).Contains(point)) {
        Input::Move(point);
    } else {
        // The drag would leave the screen, so it starts again from a point with room around it.
        Retouch(Screen::Size() * Vec2(0.5f, 0.3f));
    }
}

void Autopilot::Retouch(Vec2 point) {
    // Acts only on frames that divide by 15, such as 30 and 45, and does nothing on the others.
    // Callers may thus ask in every frame and each touch still lasts.
    if (Time::Frame() % FramesPerTouch != 0) return;
    Input::Release();
    Input::Press(point);
}

void Autopilot::TapButton(std::string_view path) {
    if (Time::Frame() % FramesPerTouch != 0 || !CanTap(path)) return;
    // A finger still held from steering must be lifted first, or the press would not be a new
    // touch.
    Input::Release();
    Input::Press(PointOn(path));
    Input::Release();
}

} // namespace harness
