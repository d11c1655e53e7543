/*
 * Turns touches into steering, fire and slow motion, and takes the plane through start, death and
 * revival. In each frame the touches are handled first, unless a pop-up is leaving, and then the
 * guns fire if isShooting is set; the camera follows in the late update. gameActive gates the
 * steering, dontSlowTime decides whether lifting the finger slows time, and bossTimePart hands
 * touches to the subclass. TapStartCircle begins play through StartPlaying. At death DisablePlayer
 * takes control away, and EnablePlayer gives it back at the end of MoveAndBlink.
 */
#include "game/gameplay/hero/HeroController.h"

#include "engine/animation/ClipPlayer.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/services/Input.h"
#include "game/audio/SoundManager.h"
#include "game/gameplay/hero/Hero.h"
#include "game/gameplay/hud/StagePopUps.h"
#include "game/gameplay/hud/TimeControl.h"
#include "game/gameplay/stage/WorldScroller.h"

namespace {

constexpr float TapReach = 35;
constexpr float SlowingGrace = 0.5f; // seconds after control is given in which lifting the finger does nothing

constexpr float RevivalSeconds = 3;
constexpr float RevivalStartY = -23, RevivalEndY = -8; // from the camera
constexpr float RevivalStep = 0.2f;                    // per frame
constexpr int BlinkFrames = 5;

void FlashMuzzle(const Object& muzzle) {
    muzzle.Require<ClipPlayer>()->Restart();
}

} // namespace

void HeroController::Describe(TypeInfo<HeroController>& type) {
    type.Field("weaponLaser", &HeroController::weaponLaser);
    type.Field("weaponTesla", &HeroController::weaponTesla);
    type.Field("weaponBlades", &HeroController::weaponBlades);
    type.Field("weaponBomb", &HeroController::weaponBomb);
    type.Operation("CanSlowTime", &HeroController::CanSlowTime);
    type.Operation("StartCircleDissapear", &HeroController::StartCircleDissapear);
}

Handle<HeroController> HeroController::Instance() {
    return Scenes::FindCached(instance);
}

void HeroController::OnStart() {
    steering.SetUp(object);
    guiCamera = Scenes::At("GUICamera")->Require<Camera>();
    firePosition = object->Child(0)->At("FirePosition");
    wingFirePosition = object->Child(0)->At("WingFirePosition");
    sideFirePosition = object->Child(0)->At("SideFirePosition");
    // The main gun alone is made ready to fire at once; the others first wait out their interval.
    mainGun.Cock();
    gameActive = false;
    // Slow motion stays blocked until the CanSlowTime call that StartPlaying schedules.
    dontSlowTime = SlowingBlocked;
    ControlType() = Store::GetIntWithin("ControlType", Steering::FingerFollow, Steering::RelativeDrag, ControlType());
}

void HeroController::OnUpdate() {
    steering.ReadBounds();
    if (!StagePopUps::Instance()->IsLeaving()) HandleInput();
    if (isShooting) Fire();
}

void HeroController::OnLateUpdate() {
    steering.FollowWithCamera(ControlType());
}

void HeroController::HandleInput() {
    // In this order, a touch that begins and is held in the same frame reaches steering.Begin
    // before steering.Drag.
    if (Input::TouchBegan()) TouchDown();
    if (Input::TouchHeld()) TouchHeld();
    if (Input::TouchEnded()) TouchUp();
}

void HeroController::TouchDown() {
    // A touch on the interface leaves the flag false, and NormalTime then lets time stay slow.
    PressedAndHold() = bossTimePart || !IsPointerOverUIElement();
    LeaveSlowMotion();
    steering.Begin(ControlType());
    if (bossTimePart) {
        gameActive = isShooting = false;
        TouchDownInBossTime();
        return;
    }

    clickedItem = RaycastFunction(Input::TouchPosition());
    if (gameActive) {
        // A touch does not start the guns beside a running super weapon; TurnOffWeapon brings them
        // back.
        if (!activeWeapon) isShooting = true;
        notControlling = false;
    }
    TapWeaponIcon();
    if (clickedItem == "StartCircleHolder") TapStartCircle();
}

void HeroController::TouchHeld() {
    // During slow motion the finger does not move the plane until normalTime is set again.
    if (gameActive && normalTime) steering.Drag(ControlType());
}

void HeroController::TouchUp() {
    if (bossTimePart) {
        TouchUpInBossTime();
        return;
    }

    releasedItem = RaycastFunction(Input::TouchPosition());
    const bool slows = dontSlowTime == SlowingAllowed;
    // While lifting the finger cannot slow time, even a tap too short for NormalTime ends slow motion.
    if (!slows && PressedAndHold() && Time::Scale() == SlowTimeScale) ReturnToNormalTime();
    PressedAndHold() = false;
    // A wake-up still waiting from this touch is stopped. Left running, it could find the finger
    // down again and end slow motion sooner than the new touch's own delay allows.
    if (slows) {
        normalTime = false;
        StopRoutine("NormalTime");
    }
    // The item under the finger has to be the same at both ends for a choice to count, so sliding
    // off an icon cancels it. Two misses also match, but ChooseControls ignores them.
    if (clickedItem == releasedItem) {
        ChooseControls();
        steering.Level();
    }
    if (!gameActive) return;

    steering.End();
    // Time slows only while the guns are firing, so lifting the finger during a laser, tesla or
    // bomb leaves the speed alone.
    if (isShooting && slows && !menuIsActive) {
        TimeControl::Instance()->normalTime = false;
        Time::SetScale(SlowTimeScale);
        StagePopUps::Instance()->ShowSlowTimeScreen();
    }
}

void HeroController::ChooseControls() {
    if (releasedItem != "ControlsType1" && releasedItem != "ControlsType2") return;
    ControlType() = releasedItem == "ControlsType1" ? Steering::FingerFollow : Steering::RelativeDrag;
    TimeControl::Instance()->MarkControlType();
}

std::string HeroController::RaycastFunction(Vec2 screenPoint) const {
    const Handle<TapCollider> hit = Physics::Pick(guiCamera->ScreenToWorldPoint(screenPoint), TapReach);
    return hit ? hit->object->name : "";
}

void HeroController::LeaveSlowMotion() {
    if (menuIsActive) return;
    TimeControl::Instance()->normalTime = true;
    // Nothing is started when time already runs normally. The delay is in scaled seconds: 0.02 at
    // a scale of 0.1 lasts 0.2 real seconds.
    if (!normalTime || Time::Scale() < 1) StartRoutine(NormalTime(WakeDelay()), "NormalTime");
}

Routine HeroController::NormalTime(float time) {
    co_await Seconds(time);
    // The finger may have been lifted during the wait, and time then stays slow.
    if (PressedAndHold()) ReturnToNormalTime();
}

void HeroController::ReturnToNormalTime() {
    // An open menu or a dead hero keeps the time scale as it is, whoever asks.
    if (menuIsActive || Hero::Instance()->IsDead()) return;
    normalTime = true;
    Time::SetScale(1);
    StagePopUps::Instance()->ShowMenu();
}

void HeroController::ForceNormalTime() {
    if (Time::Scale() >= 1) return;
    TimeControl::Instance()->normalTime = true;
    StagePopUps::Instance()->ResumeGame();
    ReturnToNormalTime();
}

void HeroController::CanSlowTime() {
    // The calls come with a delay, so the state may have changed since. A block for good stays in
    // place.
    if (dontSlowTime == SlowingBlocked) dontSlowTime = SlowingAllowed;
}

// Each gun keeps its own count, and the counts stand still while isShooting is off.
void HeroController::Fire() {
    if (mainGun.Tick()) FireBullet();
    if (wingGun.Tick()) FireWingBullet();
    if (sideGun.Tick()) FireSideBullet();
}

void HeroController::FireBullet() {
    if (!mainGun.Launch()) return;
    SoundManager::Instance()->Play_FireBullet();
    FlashMuzzle(*firePosition);
}

void HeroController::FireWingBullet() {
    if (wingGun.Launch()) FlashMuzzle(*wingFirePosition);
}

void HeroController::FireSideBullet() {
    if (sideGun.Launch()) FlashMuzzle(*sideFirePosition);
}

void HeroController::TapStartCircle() {
    SoundManager::Instance()->Stop_CloudsPassing();
    const Handle<Object> circle = Scenes::At("StartCircleHolder");
    // The circle stays for 1.6 seconds while it fades, and without its collider it cannot be
    // tapped a second time.
    circle->Require<TapCollider>()->enabled = false;
    circle->Require<ClipPlayer>()->Play("StartCircleDisappear_Animation");
    StagePopUps::Instance()->ResumeGame();
    CallAfter("StartCircleDissapear", 1.6f);
    StartPlaying();
}

void HeroController::StartCircleDissapear() {
    Scenes::At("StartCircleHolder")->SetActive(false);
}

void HeroController::StartPlaying() {
    const Handle<Object> clouds = Scenes::At("ShopAndClouds");
    clouds->Child(0)->Require<ClipPlayer>()->Play();
    clouds->Destroy(2);
    gameActive = isShooting = true;
    WorldScroller::Instance()->CanMove() = true;
    StagePopUps::Instance()->PopupType() = Popup::Playing;
    CallAfter("CanSlowTime", SlowingGrace);
}

void HeroController::ResetCoordinates() {
    // A relative drag is measured from where it began, so it needs a new start here to keep the
    // plane from jumping.
    if (ControlType() == Steering::RelativeDrag) steering.Begin(Steering::RelativeDrag);
}

bool HeroController::CanBeControlled() const {
    return !notControlling && !Hero::Instance()->IsDead();
}

void HeroController::BeginBossArrival() {
    dontSlowTime = SlowingBlocked;
    bossTimePart = true;
}

void HeroController::EndBossArrival() {
    bossTimePart = false;
    // For a dead hero or one in revival only the boss flag is cleared; MoveAndBlink gives back
    // control and fire when it is done.
    if (!CanBeControlled()) return;
    dontSlowTime = SlowingAllowed;
    gameActive = isShooting = true;
    ResetCoordinates();
}

void HeroController::DisablePlayer() {
    isShooting = gameActive = false;
    object->Require<Collider>()->enabled = false;
    ShowPlane(false);
}

void HeroController::EnablePlayer() {
    ShowPlane(true);
    // This makes CanBeControlled false for the length of the revival, so that EndBossArrival
    // cannot hand over control too early.
    notControlling = true;
    dontSlowTime = SlowingBlocked;
    StartRoutine(MoveAndBlink());
    SoundManager::Instance()->Play_PlaneResurrect();
}

void HeroController::Blink(bool visible) {
    planeChild->Require<Renderer>()->enabled = visible;
}

// Flies the plane in from below the view while it blinks, then gives back control, and a second
// later the collider. With the camera at y 100 it rises from 77 to 92, which takes about 75 frames
// at 0.2 each. The loop ends by time, not on arrival.
Routine HeroController::MoveAndBlink() {
    const Vec3 camera = steering.cameraParent->LocalPosition();
    const Vec3 target(camera.x, camera.y + RevivalEndY, object->LocalPosition().z);
    object->SetLocalPosition({target.x, camera.y + RevivalStartY, target.z});

    float elapsed = 0;
    for (int frame = 0; elapsed < RevivalSeconds; ++frame) {
        object->SetLocalPosition(MoveTowards(object->LocalPosition(), target, RevivalStep));
        steering.Level();
        // Integer division splits the frames into fives: 0 to 4 are hidden, 5 to 9 shown, 10 to 14
        // hidden again.
        Blink(frame / BlinkFrames % 2 != 0);
        elapsed += Time::Delta();
        co_await NextFrame();
    }

    // The loop can end in a hidden stretch, so the plane is shown explicitly.
    Blink(true);
    isShooting = gameActive = normalTime = true;
    notControlling = false;
    CallAfter("CanSlowTime", SlowingGrace);
    OnRevived();

    // The collider is still off from DisablePlayer, which gives the player a second of control
    // before anything can hit the plane.
    co_await Seconds(1);
    object->Require<Collider>()->enabled = true;
}
