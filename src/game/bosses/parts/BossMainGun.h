#pragma once

#include <array>
#include <string_view>

#include "game/bosses/parts/BossPart.h"
#include "game/bosses/weapons/MainGunFireEvent.h"

/// The last part of a boss. It shows itself now and then while the others fight, then fires volleys and the boss's
/// unique weapon. Its destruction ends the fight.
class BossMainGun : public BossPart {
public:
    static void Describe(TypeInfo<BossMainGun>& type);

    void FireAway() override;

protected:
    struct Model {
        std::string_view arrivalClip;
        int baseDamage;                    ///< of a volley
        std::array<float, 3> volleyPeriod; ///< seconds, by boss level
    };

    explicit BossMainGun(const Model& model) : BossPart(25), model(model) {}

    void OnStart() override;
    /// It waits for a living hero, who would otherwise win from behind his game-over screen.
    bool CanBeDestroyed() const override;
    void OnDestroyed() override;
    /// Before its wave the gun shows itself; in its wave it fires a volley.
    virtual void MainGunFire();

    void TakeHealthAndDamages();
    void ShowForAMoment();
    /// Brings the gun out at a `speed`, unless it is showing itself already, and keeps it out.
    void ComeOut(float speed);
    /// The gun's end, but for the removal of its unique weapon.
    void FallSilent();

    Handle<MainGunFireEvent> fireEvent;
    float initialFire = 17;
    float fireInterval = 7;
    int regularDamage = 0;
    int uniqueDamage = 0;

private:
    Sprites HitSprites() const final { return {mainGunHit}; }

    void StartUniqueWeapon();
    void MainGunInverse();
    void ResetAnimation();
    void FireUniqueWeapon();
    void CanFireAgainRegularAttack() { fireEvent->dontFire = false; }
    void DestroyBoss() { Body().DestroyBoss(); }

    Model model;
    Handle<Renderer> mainGunHit;
    Handle<Object> bodyNormal, bodyDamaged;
    bool alwaysVisible = false; ///< its wave has been armed
    bool fired = false;         ///< it is showing itself
};

/// The main gun of a ship or a tank, which hits harder than a plane's and sets its boss ablaze.
class SurfaceMainGun : public BossMainGun {
protected:
    SurfaceMainGun(std::string_view arrivalClip, const std::array<float, 3>& volleyPeriod)
        : BossMainGun({arrivalClip, 70, volleyPeriod}) {}

private:
    void OnStart() final;
    void OnDestroyed() final;
};
