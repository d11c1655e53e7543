#pragma once

#include <string>

#include "game/core/Prelude.h"
#include "game/gameplay/hero/HeroState.h"

namespace engine {
class Animator;
class ClipPlayer;
class Image;
class Renderer;
class Text;
} // namespace engine

/// What the heroes of a stage and of the tutorial share: health and armour with their bars, the score, and what happens
/// when the plane touches a shot, an enemy, a star or a power-up. Each kind keeps a HeroState of its own.
class Hero : public Behaviour {
public:
    /// A power-up that runs for a while.
    struct TimedPowerUp {
        bool active = false;
        Handle<Animator> indicator;
        Handle<Object> field; ///< around the plane, if it has one
    };

    static void Describe(TypeInfo<Hero>& type);
    static Handle<Hero> Instance();

    HeroState& State() const { return heroState; }
    bool IsDead() const { return heroState.health <= 0; }

    void TakeDamage(int damage);
    void AddScore(int points);
    void AddHealth(int points);
    void AddArmor(int points);
    void AddHealthPercent(int percent) { AddHealth(percent * HealthCap() / 100); }
    void AddArmorPercent(int percent) { AddArmor(percent * ArmorCap() / 100); }
    virtual void AddStars(int count) { heroState.stars += count; }
    /// Pays for something that is bought in flight.
    virtual void TakeAwayStars(int price) = 0;

    // Each pick-up sets an end of its own, so a second one of a kind ends with the first.
    void ActivateShield() { Activate(shield, heroState.shieldDuration, "TurnOffShieldAnimation"); }
    void ActivateMagnet() { Activate(magnet, heroState.magnetDuration, "TurnOffMagnetAnimation"); }
    void ActivateDoubleStars() { Activate(doubleStars, heroState.doubleStarsDuration, "TurnOffDoubleStarsAnimation"); }

    /// Brings a dead hero back, with full health and the armour he had.
    void NewPlane();
    /// Eases the world's scroll speed to `target`. It ends early when another easing begins.
    Routine MoveCameraSlowly(float target);

    void SetHealthBar();
    void SetArmorBar();

    void OnContactEnter(Collider& other) override { HandleCollision(other); }
    void OnContactExit(Handle<Collider> /*other*/) override { continuousDamage = false; }

    TimedPowerUp shield, magnet, doubleStars;
    bool invincible = false;
    bool continuousDamage = false; ///< a laser is burning him

protected:
    explicit Hero(HeroState& state) : heroState(state) {}

    void InitializeComponents();
    void InitializeBars();
    void HandleCollision(Collider& other);
    /// Damage that the shield keeps off.
    void TakeHit(int damage);
    static int DamageOf(const Object& shot);

    /// Lasers burn for as long as they touch; anything else hits once and is spent.
    virtual void HandleEnemyShot(Collider& shot);
    virtual int RammingDamage(int enemyHealth) const = 0;
    /// What follows the crash.
    virtual void AfterDeath() = 0;

    virtual int HealthCap() const = 0;
    virtual int ArmorCap() const = 0;
    virtual std::string HealthLabel() const = 0;
    virtual std::string ArmorLabel() const = 0;
    virtual std::string ScoreLabel() const = 0;

    float healthFillRate = 1, armorFillRate = 1;

private:
    void HandleEnemyPlane(Object& plane);
    void HandleStarCollision(Collider& star);
    void HandlePowerUpCollision(Collider& powerUp);
    void Activate(TimedPowerUp& powerUp, float duration, std::string_view ending);
    /// Lets the indicator warn for two seconds, and then ends the power-up.
    Routine TurnOff(TimedPowerUp Hero::*kind);
    Routine TurnOffShield() { return TurnOff(&Hero::shield); }
    Routine TurnOffMagnet() { return TurnOff(&Hero::magnet); }
    Routine TurnOffDoubleStars() { return TurnOff(&Hero::doubleStars); }
    Routine DoContinuousDamage(int damage, Handle<Object> shot);
    void TakeHealthDamage(int damage);
    Routine Flash();
    void HandleDeath();
    void UpdateDangerZone();

    static inline Handle<Hero> instance;

    HeroState& heroState;
    Handle<Text> healthText, armorText, scoreText;
    Handle<Image> healthBar, armorBar;
    Handle<Object> armorDisplay; ///< holds the armour's bar and text
    Handle<Renderer> planeHit;
    Handle<ClipPlayer> quilloPlaneAnimation;
    Handle<Animator> dangerZone;
    bool dangerZoneBlinking = false;
    int latestEasing = 0;
};
