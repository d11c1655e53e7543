// The skills that launch missiles.
#include "engine/physics/Body.h"
#include "engine/physics/Physics.h"
#include "game/gameplay/enemies/DamageCarriers.h"
#include "game/gameplay/skills/SkillBase.h"

/// Launches copies of a missile. Once begun, the launching runs to the last missile, even if the skill is cut short.
class MissileSkill : public SkillBase {
public:
    static void Describe(TypeInfo<MissileSkill>& type) {
        type.Inherit<SkillBase>();
        type.Field("missilePrefab", &MissileSkill::missilePrefab);
        type.Field("numberOfMissiles", &MissileSkill::numberOfMissiles);
        type.Field("spreadAngle", &MissileSkill::spreadAngle);
        type.Field("missileSpeed", &MissileSkill::missileSpeed);
    }

protected:
    // The angle is set before Propel runs, because Propel takes its direction from the missile's
    // own up vector. Zero degrees flies straight up, and the sign decides the side.
    Handle<Object> Launch(float degrees) const {
        const Handle<Object> missile = missilePrefab->Instantiate(object->Position(), RotationZ(degrees));
        Propel(*missile);
        return missile;
    }

    // Replaces the velocity instead of adding to it, so the speed stays at missileSpeed however
    // often a homing missile is steered.
    void Propel(const Object& missile) const { missile.Require<Body>()->velocity = missile.Up() * missileSpeed; }

    // The whole count for a barrage, but the count of one volley for a spread.
    int numberOfMissiles = 10;
    // The full width of the fan in degrees, centred on straight up: 30 reaches from -15 to 15.
    float spreadAngle = 30;

private:
    virtual Routine Fire() = 0;

    // The damage is written to the prefab before the first launch, so that the copies made from it
    // carry the value of the level bought.
    void Begin() override {
        missilePrefab->Require<DamageSource>()->Dmg = Damage();
        StartRoutine(Fire());
    }

    Handle<Object> missilePrefab;
    float missileSpeed = 10;
};

/// One missile after another, each of which hunts the nearest target.
class MissileBarrage final : public MissileSkill {
public:
    static void Describe(TypeInfo<MissileBarrage>& type) {
        type.Inherit<MissileSkill>();
        type.Field("targetLayer", &MissileBarrage::targetLayer);
        type.Field("searchRadius", &MissileBarrage::searchRadius);
        type.Field("rotationSpeed", &MissileBarrage::rotationSpeed);
    }

private:
    static constexpr float HomingSeconds = 5;

    Routine Fire() override {
        for (int i = 0; i < numberOfMissiles; ++i) {
            // Homing runs as a routine of its own, so the next launch does not wait for this
            // missile. Ten missiles leave over about a second, and the end of the skill is left to
            // its duration.
            StartRoutine(Home(Launch(Random::Range(-spreadAngle / 2, spreadAngle / 2))));
            co_await Seconds(0.1f);
        }
    }

    // The handle is taken by value because the coroutine lives on after the call that started it.
    Routine Home(Handle<Object> missile) const {
        const double end = Time::Now() + HomingSeconds;
        // The missile can be destroyed while the routine sleeps, so the handle is tested again
        // after each frame.
        while (missile && Time::Now() <= end) {
            Steer(*missile);
            co_await NextFrame();
        }
        // Nothing steers the missile during these two seconds. It may be gone by the end of them,
        // hence the second test.
        co_await RealSeconds(2);
        if (missile) missile->Destroy();
    }

    void Steer(Object& missile) const {
        const Vec2 place = missile.Position();
        const auto way = [place](const Handle<Collider>& target) { return Vec2(target->object->Position()) - place; };
        const auto targets = Physics::OverlapCircle(place, searchRadius, targetLayer);
        // Without a target in reach the missile keeps its course. The search for a minimum below
        // also needs a list that is not empty.
        if (targets.empty()) return;
        const auto nearest =
            std::ranges::min(targets, {}, [&](const auto& target) { return glm::length(way(target)); });
        // The largest turn for this frame. At 180 degrees a second and a frame of 0.02 seconds it
        // is 3.6 degrees: a target 90 degrees off gets a turn of 3.6, one 2 degrees off gets
        // exactly 2, so the missile does not swing past it.
        const float most = rotationSpeed * Time::Delta();
        missile.Rotate(std::clamp(SignedAngle(missile.Up(), way(nearest)), -most, most));
        // Turning the object does not turn its velocity, so the velocity is set again along the
        // new heading.
        Propel(missile);
    }

    LayerMask targetLayer;
    float searchRadius = 10;
    float rotationSpeed = 180; ///< degrees a second
};

/// Volleys in an even fan. It ends with the last.
class SpreadMissile final : public MissileSkill {
public:
    static void Describe(TypeInfo<SpreadMissile>& type) {
        type.Inherit<MissileSkill>();
        type.Field("rate", &SpreadMissile::rate);
        type.Field("loop", &SpreadMissile::loop);
    }

private:
    Routine Fire() override {
        // Ten missiles over 30 degrees leave nine gaps of 3.33, from -15 to 15. The lower bound of
        // one keeps a single missile from dividing by zero.
        const float gap = spreadAngle / static_cast<float>(std::max(numberOfMissiles - 1, 1));
        for (int volley = 0; volley < loop; ++volley) {
            for (int i = 0; i < numberOfMissiles; ++i) Launch(gap * static_cast<float>(i) - spreadAngle / 2);
            // This wait also follows the last volley, so the skill ends `rate` seconds after it
            // and not at the moment of firing.
            co_await RealSeconds(rate);
            while (Time::Scale() == 0) co_await NextFrame(); // a pause must not use the skill up
        }
        EndSkill();
    }

    float rate = 0.5f; ///< real seconds between volleys
    // The number of volleys; at zero the skill ends without firing.
    int loop = 1;
};

const Registered<MissileBarrage, SpreadMissile> registered;
