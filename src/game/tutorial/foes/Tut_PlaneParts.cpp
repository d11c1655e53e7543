// The guns of Zezuze's plane: those of the plane boss, with fixed damages and no regard for skills.
#include "game/bosses/BossRules.h"
#include "game/bosses/plane/PlaneParts.h"
#include "game/bosses/weapons/TurretBullet.h"

class Tut_SmallWingTurretBullet final : public TurretBullet {
public:
    static void Describe(TypeInfo<Tut_SmallWingTurretBullet>& type) {
        type.Inherit<TurretBullet>();
        type.Static(speed);
    }

    static inline float speed = 5; ///< set by each turret as it starts

private:
    float Speed(bool upward) const override { return upward ? speed + UpwardBonus() : speed; }
};

namespace {

/// What the tutorial changes in every kind of part. Its last hit can leave it with less than no health.
template <class Part>
class TutorialPart : public Part {
private:
    WeaponTarget::HitRules Rules() const final { return {.skills = false, .repeatsNeedSource = false}; }

    void LoseHealth(int amount) final {
        this->Body().health -= std::min(amount, this->health);
        this->health -= amount;
    }
};

template <class Turret, int Damage>
class TutorialTurret : public TutorialPart<Turret> {
private:
    void OnStart() final {
        Turret::OnStart();
        this->damage = Damage;
    }
    float& BulletSpeed() const final { return Tut_SmallWingTurretBullet::speed; }
};

template <class LaserGun>
class TutorialLaserGun : public TutorialPart<LaserGun> {
private:
    void SwitchLaserOffLater() final {}
};

} // namespace

class Tut_SmallWingTurret final : public TutorialTurret<SmallWingTurret, 20> {};
class Tut_WingTurret final : public TutorialTurret<WingTurret, 30> {};
class Tut_TailGun final : public TutorialLaserGun<TailGun> {};
class Tut_WingLaserGun final : public TutorialLaserGun<WingLaserGun> {};

/// It only shows itself until its wave, and then fires nothing but its unique weapon.
class Tut_MainGun final : public TutorialPart<MainGun> {
public:
    static void Describe(TypeInfo<Tut_MainGun>& type) {
        type.Inherit<MainGun>();
        type.Operation("MainGunFireStart", &Tut_MainGun::MainGunFireStart);
    }

    void FireAway() override {
        ComeOut(1);
        fireEvent->dontFire = true;
        const int level = Body().bossLevel;
        if (!IsBossLevel(level)) return CallRepeating("FireUniqueWeapon", initialFire, fireInterval);
        CallRepeating("FireUniqueWeapon", 0.5f, level == 1 ? 2 : 7);
    }

private:
    void OnStart() override {
        regularDamage = 50;
        uniqueDamage = 150;
        TakeHealthAndDamages();
    }

    void MainGunFireStart() { CallRepeating("MainGunFire", initialFire, fireInterval); }

    void MainGunFire() override {
        object->Require<ClipPlayer>()->Restart();
        ShowForAMoment();
    }

    bool CanBeDestroyed() const override { return true; }
    void OnDestroyed() override { FallSilent(); }
};

const Registered<Tut_SmallWingTurretBullet, Tut_SmallWingTurret, Tut_WingTurret, Tut_TailGun, Tut_WingLaserGun,
                 Tut_MainGun>
    registered;
