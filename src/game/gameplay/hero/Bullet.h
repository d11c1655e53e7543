// The hero's bullets. Each is a pair of shots, its first two children; the first child of a shot is what a hit switches
// off.
#pragma once

#include "game/core/Prelude.h"

class HeroController;

/// A bullet that waits beside the view until its gun marks it, flies, and comes back when it has left the stage.
class PooledBullet : public Behaviour {
public:
    void PlayBulletLaunchAnimation();

    bool available = true;    ///< parked and free
    bool initialized = false; ///< marked for launch

protected:
    virtual void Park();

private:
    void OnUpdate() final;

    virtual Handle<Object> Muzzle(const HeroController& controller) const = 0;
    virtual bool HasLeft(const HeroController& controller) const = 0;
    virtual void Fly() = 0;
};

/// Of the main and the wing guns: it flies straight ahead.
class Bullet : public PooledBullet {
public:
    static constexpr float speed = 70; ///< units per second

private:
    Handle<Object> Muzzle(const HeroController& controller) const override;
    bool HasLeft(const HeroController& controller) const override;
    void Fly() override;
};

/// Of the side guns: its two shots climb away to either side.
class SideBullet : public PooledBullet {
public:
    static void Describe(TypeInfo<SideBullet>& type);

    static constexpr float speed = 35; ///< units per second

private:
    void OnStart() override;
    Handle<Object> Muzzle(const HeroController& controller) const override;
    bool HasLeft(const HeroController& controller) const override;
    void Fly() override;
    void Park() override;

    float angle = 60; ///< degrees from the horizontal
    Handle<Object> leftBulletHolder, rightBulletHolder;
    Handle<Object> leftBullet, rightBullet;
};

// These mark a shot as its gun's. What a hit costs goes by the shot's tag.

class MainGunDamage final : public Component {
public:
    static void Describe(TypeInfo<MainGunDamage>& type);

    int damage = 0;
};

class WingGunDamage final : public Component {};
class SideGunDamage final : public Component {};
