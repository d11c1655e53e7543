#pragma once

#include "game/gameplay/enemies/WeaponTarget.h"

/// What the enemies of the stages and of the tutorial share: shooting from the scene's bullet pool, flashing, dying and
/// spilling stars. It sits on the enemy's body; the parent has the clip "Death".
class EnemyBase : public WeaponTarget {
public:
    enum class EnemyType { AirBasic, AirIntermediate, AirAdvanced, GroundAndWaterStatic, GroundAndWaterMobile };
    enum class GroundAndWaterStatic { TankStatic, Turret1, Turret2, Catapult };
    enum class GroundAndWaterMobile { TankMobile, ShipMobile };

    static void Describe(TypeInfo<EnemyBase>& type);

    /// An enemy left with exactly no health lives until the next hit.
    void TakeDamage(int amount) final;

    void OnBecameVisible() override;
    void OnBecameInvisible() override;

    int health = 0;
    int damage = 0; ///< of each bullet that it fires
    bool HasGun = false;
    EnemyType TypeOfEnemy = EnemyType::AirBasic;
    GroundAndWaterStatic GroundAndWaterStaticReference = GroundAndWaterStatic::TankStatic;
    GroundAndWaterMobile GroundAndWaterMobileReference = GroundAndWaterMobile::TankMobile;

protected:
    void OnStart() override;
    /// Plays the death, scores it and drops stars. Runs once.
    virtual void Die();
    /// The class-wide place in the bullet pool.
    virtual int& BulletIndex() = 0;
    /// Switches a helicopter's own looping sound.
    virtual void SetRotorSound(bool on);

    bool IsHelicopter() const;
    /// What the family's tables give for the levels of the hero's seven weapons.
    int HealthForHeroLevels() const;
    /// Draws a kind of power-up other than the last one, and leaves it here if `place` is set.
    void DropPowerUp(bool place) const;

private:
    void OnUpdate() final;
    bool CanBeHit() const final;
    float HeightAboveCamera() const;
    void Fire();
    Routine Flash();
    void PlayExplosionSound() const;
    void DropStars() const;

    static inline Handle<Object> enemyBulletPool;
    Handle<Object> mainCameraTransform;
    float fireRateCounter = 0;
    bool canShoot = false;
    bool dead = false;
};
