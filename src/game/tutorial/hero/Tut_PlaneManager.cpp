/*
 * Flies the tutorial's hero with a fixed set of guns and ties touches to the lesson's progress.
 * OnCreate looks up the plane's parts, DetermineGunsAndArmorLevel then picks the guns among them,
 * and Blink and ShowPlane switch those parts on and off. Touches mostly pass on to HeroController,
 * but the lesson in TutorialEvents can hold them back or turn a release into the opening of the
 * weapon screen.
 */
#include "game/tutorial/hero/Tut_PlaneManager.h"

#include "engine/animation/ClipPlayer.h"
#include "engine/render/SpriteRenderer.h"
#include "game/audio/SoundManager.h"
#include "game/tutorial/TutorialEvents.h"
#include "game/tutorial/hero/Tut_QuilloPlane.h"
#include "game/tutorial/stage/Tut_GameManager.h"
#include "game/tutorial/stage/Tut_LevelGenerator.h"
#include "game/tutorial/stage/Tut_PopUpHandler.h"

namespace {

const Registered<Tut_PlaneManager> registered;

using Lesson = TutorialEvents::Lesson;

constexpr int TopGunSpeed = 10;
/// Of the main, wing and side guns.
constexpr std::array Pools{"TutorialBullets/TutorialBulletPool10", "TutorialBullets/TutorialWingBulletPool10",
                           "TutorialBullets/TutorialSideBulletPool10"};
constexpr float Hurry = 5; // how much faster a boss's intro runs while the screen is held

void Dress(const Object& target, std::string_view reference) {
    target.Require<SpriteRenderer>()->sprite = Scenes::At(reference)->Require<SpriteRenderer>()->sprite;
}

} // namespace

void Tut_PlaneManager::Describe(TypeInfo<Tut_PlaneManager>& type) {
    type.Inherit<HeroController>();
    type.Templates([](const Tut_PlaneManager&) { return std::vector<std::string>(Pools.begin(), Pools.end()); });
    type.Static(controlType, pressedAndHold);
}

void Tut_PlaneManager::OnCreate() {
    planeChild = object->Child(0)->At("QuilloPlane");
    propeller = object->Child(0)->At("Elipse");
    gunsHolder = object->Child(0)->At("GunsHolder");
}

// Needs the handles from OnCreate. The active guns are set before Blink(true), because Blink
// switches those very handles. The hero's saved levels play no part here.
void Tut_PlaneManager::DetermineGunsAndArmorLevel() {
    mainGun.Load(Pools[0], TopGunSpeed);
    wingGun.Load(Pools[1], TopGunSpeed);
    sideGun.Load(Pools[2], 0);
    activeMainGuns = gunsHolder->At("MainGuns/Level4");
    activeWingGuns = gunsHolder->At("WingGuns/Level3");
    activeSideGuns = gunsHolder->At("SideGuns");
    Blink(true);
    Dress(*planeChild, "PlaneReferences/QuilloPlaneArmor3Gameplay");
    Dress(*planeChild->Child(0), "PlaneReferences/QuilloPlaneArmor3HIT");
}

void Tut_PlaneManager::TapStartCircle() {
    // With the flag down, GoesOnFromClearedStage() holds for any stage above 1.
    Tut_LevelGenerator::checkpoint = false;
    Scenes::At("Arrow")->SetActive(false);
    HeroController::TapStartCircle();
    TutorialEvents::timeCountStarted = true;
    SoundManager::Instance()->Play_GameplayMusic();
}

void Tut_PlaneManager::TouchHeld() {
    // While the lesson is Forced, a held finger never reaches the base controller.
    if (TutorialEvents::expectingRelease != Lesson::Forced) HeroController::TouchHeld();
}

void Tut_PlaneManager::TouchUp() {
    // A tap on the pause screen is no answer to the mentor, nor is one after the crash.
    const bool isFlying = !menuIsActive && !Tut_QuilloPlane::Instance()->IsDead();
    // This release belongs to the lesson: it opens the slow-time shop and returns before the
    // base's own release handling, which would otherwise run as well.
    if (TutorialEvents::expectingRelease == Lesson::AwaitingRelease && isFlying) {
        Tut_PopUpHandler::Instance()->ShowSlowTimeScreen();
        TutorialEvents::releasedFinger = true;
        Scenes::At("Tutorial")->Send("ForceClickedYES");
        return;
    }
    // Taken before the base call, which may change the scale, so the message appears only for a
    // release that brought slow motion on and not for one during it.
    const float scaleBefore = Time::Scale();
    HeroController::TouchUp();
    if (Time::Scale() == SlowTimeScale && scaleBefore > SlowTimeScale) Log::Info("Slow motion begins");
}

Routine Tut_PlaneManager::NormalTime(float time) {
    Log::Info("PRESEDANDHOLD pre: {}", pressedAndHold);
    co_await HeroController::NormalTime(time);
    Log::Info("PRESEDANDHOLD posle: {}", pressedAndHold);
}

void Tut_PlaneManager::TouchDownInBossTime() {
    // The world's speed and the propeller are divided by the factor that time gains: 5 * 0.2 = 1
    // for the propeller, and a world speed of 30 becomes 6.
    Time::SetScale(Hurry);
    Tut_GameManager::Instance()->speed /= Hurry;
    SetPropellerSpeed(1 / Hurry);
}

void Tut_PlaneManager::EndBossArrival() {
    HeroController::EndBossArrival();
    SetPropellerSpeed(1);
    Time::SetScale(1);
}

void Tut_PlaneManager::SetPropellerSpeed(float speed) const {
    propeller->Require<ClipPlayer>()->State("QuilloPlaneElipseRotationAnimation").speed = speed;
}

void Tut_PlaneManager::ShowPlane(bool shown) {
    object->Child(0)->At("PlaneShadow")->Require<Renderer>()->enabled = shown;
    // Hiding ends here, with the shadow off; showing also reactivates parts that were switched off
    // meanwhile.
    if (!shown) return;
    for (const Handle<Object>& piece : {planeChild, propeller, gunsHolder}) piece->SetActive(true);
}

void Tut_PlaneManager::Blink(bool visible) {
    HeroController::Blink(visible);
    for (const Handle<Object>& piece : {propeller, activeMainGuns, activeWingGuns, activeSideGuns}) {
        piece->SetActive(visible);
    }
}
