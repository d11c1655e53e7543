#pragma once

#include <string>

#include "game/core/Prelude.h"
#include "game/gameplay/hero/Gun.h"
#include "game/gameplay/hero/Steering.h"

/// What the controllers of a stage and of the tutorial share. It turns the finger into flight and fire, slows time when
/// the finger is lifted, starts the flight, and hides and revives the plane. It sits on the hero's root object.
class HeroController : public Behaviour {
public:
    /// The values of `dontSlowTime`.
    static constexpr int SlowingAllowed = 0, SlowingBlocked = 1, SlowingBlockedForGood = 2;
    static constexpr float SlowTimeScale = 0.1f;

    static void Describe(TypeInfo<HeroController>& type);
    static Handle<HeroController> Instance();

    // The class-wide fields of this kind of controller.
    virtual int& ControlType() = 0;
    virtual bool& PressedAndHold() = 0;

    /// Gives the guns their pools.
    virtual void DetermineGunsAndArmorLevel() = 0;
    virtual void StartPlaying();
    /// Lifts a passing block on slow motion.
    void CanSlowTime();
    /// Returns to normal time after `time` seconds, if the finger is then on the playfield.
    virtual Routine NormalTime(float time);
    /// Ends slow motion wherever the finger is.
    void ForceNormalTime();

    void NormalTimeAfterWeaponUse();
    void StartLaser();
    void StartTesla();
    void StartBlades();
    void StartBomb();
    /// Ends the super weapon that is running after `time` seconds.
    Routine TurnOffWeapon(float time);

    void DisablePlayer();
    void EnablePlayer();

    /// Blocks slow motion and takes touches away from steering, until EndBossArrival.
    void BeginBossArrival();
    /// Gives control and guns back, unless the hero is dead or still being revived.
    virtual void EndBossArrival();
    /// Lets a relative drag go on from where the finger is now.
    void ResetCoordinates();

    /// The name of the tappable object at a screen point; empty when there is none.
    virtual std::string RaycastFunction(Vec2 screenPoint) const;
    bool CanBeControlled() const;

    bool gameActive = true; ///< the player steers
    bool isShooting = false;
    bool normalTime = true;
    bool menuIsActive = false;
    bool notControlling = false; ///< the plane is being revived
    bool bossTimePart = false;   ///< the boss is arriving
    int dontSlowTime = SlowingAllowed;

    Steering steering;
    Gun mainGun, wingGun, sideGun;
    Handle<Object> firePosition, wingFirePosition, sideFirePosition;
    Handle<Camera> guiCamera;

protected:
    void OnStart() override;
    void OnUpdate() override;
    void OnLateUpdate() override;

    virtual void HandleInput();
    virtual void TouchDown();
    virtual void TouchHeld();
    virtual void TouchUp();
    virtual void TouchDownInBossTime() = 0;
    virtual void TouchUpInBossTime() = 0;
    /// Whether the finger is on something that must not end slow motion.
    virtual bool IsPointerOverUIElement() const { return false; }
    /// Scaled seconds from a touch to the end of slow motion.
    virtual float WakeDelay() const = 0;
    virtual void TapStartCircle();

    /// Takes the plane out of the picture at its death, and puts it back.
    virtual void ShowPlane(bool shown) { planeChild->SetActive(shown); }
    virtual void Blink(bool visible);
    virtual void OnRevived() {}
    virtual bool ShootsAfterWeapon() const;
    /// Before another is started: the way out of a pause leads past the weapons, so one may still be running.
    virtual void EndActiveWeapon();

    Handle<Object> planeChild;
    Handle<Object> activeWeapon; ///< the super weapon or skill that is running
    std::string clickedItem, releasedItem;

private:
    void LeaveSlowMotion();
    void ReturnToNormalTime();
    void ChooseControls();
    void Fire();
    void FireBullet();
    void FireWingBullet();
    void FireSideBullet();
    void StartCircleDissapear();
    Routine MoveAndBlink();

    void TapWeaponIcon();
    void FireLaser(float seconds);
    void FireTesla(float seconds);
    void SpreadBlades();
    void DropBomb();
    void SwitchOn(Handle<Object> weapon, float seconds);

    static inline Handle<HeroController> instance;

    Handle<Object> weaponLaser, weaponTesla, weaponBlades, weaponBomb;
};
