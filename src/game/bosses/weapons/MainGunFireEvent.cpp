/*
 * Fires a boss main gun's regular volleys and its unique weapon. OnStart may swap the unique
 * weapon for a random one, and SetDamage then writes damage into both templates before copies are
 * made from them. Attacks run as routines that wait between shots. They share `gun`, the latest
 * copy, with the shutdown calls, so handles are tested again after waits; for lasers, the `lasers`
 * state and `stopRotate` tell the routines when to stop.
 */
#include "game/bosses/weapons/MainGunFireEvent.h"

#include <array>

#include "game/audio/SoundManager.h"
#include "game/bosses/BossRules.h"
#include "game/gameplay/Names.h"
#include "game/gameplay/Rewinding.h"
#include "game/gameplay/enemies/EnemyDamage.h"
#include "game/gameplay/stage/LevelGenerator.h"

namespace {

const Registered<MainGunFireEvent> registered;

// The names matter beyond loading: SetDamage and FireUnique recognise a weapon by words in them,
// such as Waves or Tesla.
constexpr std::array UniqueWeapons{
    "BossWeapon/PlaneUniqueWeapon1_Waves",
    "BossWeapon/PlaneUniqueWeapon2_Rockets",
    "BossWeapon/PlaneUniqueWeapon3_FourLasers",
    "BossWeapon/PlaneUniqueWeapon4_Tesla",
    "BossWeapon/PlaneUniqueWeapon5_Bombs",
    "BossWeapon/PlaneUniqueWeapon6_Blades",
    "BossWeapon/PlaneUniqueWeapon7_FourLasersReversible",
};

/// Bombs are not listed: they keep the damage that they were built with.
struct Warhead {
    std::string_view weapon;
    int baseDamage;
    std::string_view path; ///< from each piece of the weapon to what hurts
};
// "Lasers" also matches the reversible kind, so both share one row. The "." of Tesla means that
// the piece itself carries the damage.
constexpr std::array<Warhead, 5> Warheads{{
    {"Waves", 110, "Shot"},
    {"Rockets", 60, "AnimationHolder/Rocket"},
    {"Lasers", 10, "LaserHolder/AnimationHolder/LaserOrange"},
    {"Tesla", 35, "."},
    {"Blades", 90, "AnimationHolder/BladeHolderRotation/EnemyBlades"},
}};

constexpr float VolleySpeed = 0.75f;
constexpr float ShotInterval = 0.5f;
constexpr Vec3 VolleyOffset{0, 2, -2};

void SetDamageOfPieces(const Object& weapon, std::string_view path, int damage) {
    weapon.ForEachChild([&](Object& piece) { piece.At(path)->Require<EnemyDamage>()->damage = damage; });
}

void PlayOwnSound(const Object& weapon) {
    SoundManager::PlayEffect(weapon.Get<AudioSource>());
}

/// Flips a wave and aims its pieces anew: all but the last two step down from `angle`, and those two go sideways.
void Mirror(Object& wave, float& angle) {
    wave.SetLocalScale({-1, 1, 1});
    // With the eight pieces that the fixed indices below call for, this turns six: from 290 they
    // get 290 down to 240. `angle` is left at 230, where the next mirrored wave of the same attack
    // begins.
    for (int i = 0; i < wave.ChildCount() - 2; ++i, angle -= 10) wave.Child(i)->SetLocalRotation(RotationZ(angle));
    wave.Child(6)->SetLocalRotation(RotationZ(180));
    wave.Child(7)->SetLocalRotation(RotationZ(0));
}

int RandomLaserSpeed() {
    // The upper bound is left out, so whole speeds from 45 to 69 come up.
    return Random::Range(45, 70);
}

} // namespace

void MainGunFireEvent::Describe(TypeInfo<MainGunFireEvent>& type) {
    type.Field("mainGunWeapon", &MainGunFireEvent::mainGunWeapon);
    type.Field("uniqueWeapon", &MainGunFireEvent::uniqueWeapon);
    type.Field("numberOfAttacks", &MainGunFireEvent::numberOfAttacks);
    type.Field("numberOfAttacksUnique", &MainGunFireEvent::numberOfAttacksUnique);
    type.Field("laserRotationAngle", &MainGunFireEvent::laserRotationAngle);
    type.Operation("SetDamage", &MainGunFireEvent::SetDamage);
    type.Templates(
        [](const MainGunFireEvent&) { return std::vector<std::string>(UniqueWeapons.begin(), UniqueWeapons.end()); });
}

void MainGunFireEvent::OnStart() {
    if (LevelGenerator::currentStage > LastDesignedStage) {
        uniqueWeapon = Resources::Load(UniqueWeapons[Random::Range(0, static_cast<int>(UniqueWeapons.size()))]);
    }
    // regularDamage is read when this delay ends, so it has to be set within the first second to
    // reach the template.
    CallAfter("SetDamage", 1);
}

void MainGunFireEvent::SetDamage() {
    SetDamageOfPieces(*mainGunWeapon, "Shot", regularDamage);
    for (const Warhead& warhead : Warheads) {
        if (!NameContains(*uniqueWeapon, warhead.weapon)) continue;
        uniqueDamage = StageDamage(LevelGenerator::currentStage, warhead.baseDamage);
        // Returns at the first match. A weapon without a row leaves uniqueDamage as it was.
        return SetDamageOfPieces(*uniqueWeapon, warhead.path, uniqueDamage);
    }
}

void MainGunFireEvent::Fire() {
    speed = VolleySpeed;
    if (!dontFire) {
        StartRoutine(FireAll());
    } else if (thirdWaveEnabled) {
        // While dontFire is set, calls fire nothing. Once the third wave is enabled, the next call
        // only clears the flag, and the one after it fires.
        dontFire = false;
    }
}

Routine MainGunFireEvent::FireAll() {
    auto angle = static_cast<float>(Random::Range(0, 20));
    // Each volley is turned 15 degrees further than the last: a start of 7 gives 7, 22, 37.
    for (int attack = 0; attack < numberOfAttacks; ++attack, angle += 15) {
        gunRegular = mainGunWeapon->Instantiate(object->Position() + VolleyOffset, RotationZ(angle));
        Cue(*gunRegular, "MainGunBulletTrajectory_Animation", 0, speed).Play();
        SoundManager::Instance()->Play_BossMainGunFire();
        co_await Seconds(ShotInterval);
    }
}

Routine MainGunFireEvent::FireUnique() {
    const auto is = [this](std::string_view kind, int fromLevel) {
        return IsBossLevel(bossLevel) && bossLevel >= fromLevel && NameContains(*uniqueWeapon, kind);
    };
    if (is("Waves", 1)) {
        co_await FireWaves();
    } else if (is("Lasers", 2)) {
        // Reached for both laser kinds. At boss level 2 the reversible weapon fails the inner test
        // and turns one way only.
        co_await FireLasers(is("LasersReversible", 3));
    } else if (is("Tesla", 2)) {
        PlayOwnSound(*Deploy({0, 0, -1}, object));
    } else if (is("Bombs", 2)) {
        Deploy({0, 0, -1}, object->Parent()->Parent());
    } else if (is("Rockets", 2)) {
        co_await LaunchPieces(Deploy({0, -2, -0.2f}), 0);
    } else if (is("Blades", 3)) {
        co_await LaunchPieces(Deploy({0, -2, -2}), 45);
    }
}

Handle<Object> MainGunFireEvent::Deploy(Vec3 offset, Handle<Object> parent) {
    // The copy is placed in the world first and given a parent afterwards. `gun` then forgets the
    // copy before it, so a later shutdown acts on this one alone.
    gun = uniqueWeapon->Instantiate(object->Position() + offset);
    if (parent) gun->SetParent(parent);
    return gun;
}

Routine MainGunFireEvent::FireWaves() {
    SoundManager::Instance()->Play_BossUniqueAttack();
    float angle = 290;
    for (int attack = 0; attack < numberOfAttacksUnique; ++attack) {
        Deploy(VolleyOffset);
        // The draw is from 0 to 9, so half of the waves are mirrored on average.
        if (Random::Range(0, 10) <= 4) Mirror(*gun, angle);
        gun->Require<ClipPlayer>()->Play();
        co_await Seconds(ShotInterval);
    }
}

Routine MainGunFireEvent::LaunchPieces(Handle<Object> weapon, int scatter) {
    // Tested anew after every wait, because the weapon may be destroyed, or switched off by
    // DisableUnique, while pieces are still to go.
    for (int i = 0; weapon && weapon->IsActive() && i < weapon->ChildCount(); ++i) {
        PlayOwnSound(*weapon);
        weapon->Child(i)->SetActive(true);
        if (scatter > 0)
            weapon->Child(i)->SetLocalRotation(RotationZ(static_cast<float>(Random::Range(-scatter, scatter + 1))));
        co_await Seconds(ShotInterval);
    }
}

Routine MainGunFireEvent::FireLasers(bool reversible) {
    lasers = Lasers::Out;
    PlayOwnSound(*Deploy({0, 0, -2}, object));
    // Must be cleared before RotateLaser starts, as the previous attack left it true and the loop
    // would end at once.
    stopRotate = false;
    if (reversible) laserRotationAngle = RandomLaserSpeed();
    co_await Seconds(1);

    StartRoutine(RotateLaser());
    if (reversible) {
        co_await Seconds(2.5f);
        // RotateLaser reads the speed every frame, so the new sign turns the running rotation
        // round. A first speed of 50 covers 125 degrees in its 2.5 seconds.
        laserRotationAngle = -RandomLaserSpeed();
        co_await Seconds(2.5f);
    } else {
        co_await Seconds(4.5f);
    }

    stopRotate = true;
    // TurnOffLasers has already started the retraction in this case, and a second one must not
    // follow.
    if (lasers == Lasers::Withdrawn) co_return;
    RetractLasers();
    co_await Seconds(0.5f);
    lasers = Lasers::None;
}

Routine MainGunFireEvent::RotateLaser() {
    while (!stopRotate && gun) {
        gun->Rotate(Time::Delta() * static_cast<float>(laserRotationAngle));
        co_await NextFrame();
    }
}

void MainGunFireEvent::RetractLasers() const {
    if (gun) gun->ForEachChild([](const Object& arm) { PlayBackward(*arm.Child(0)->Child(0), LaserLaunch); });
}

void MainGunFireEvent::TurnOffLasers() {
    // Acts only on beams that are out, so a repeated call does nothing.
    if (lasers != Lasers::Out) return;
    lasers = Lasers::Withdrawn;
    RetractLasers();
}

Routine MainGunFireEvent::DisableUnique() {
    if (!gun) co_return;
    if (NameContains(*uniqueWeapon, "Rockets")) {
        for (const Handle<Object>& holder : gun->Children()) {
            if (!holder || holder->ChildCount() == 0) continue; // that rocket has gone off already
            holder->Child(0)->Require<ClipPlayer>()->Play("Death");
            // The rockets go off one by one: six that are left take 0.3 seconds, and the weapon is
            // switched off half a second later.
            co_await Seconds(0.05f);
        }
        co_await Seconds(0.5f);
    } else {
        co_await Seconds(1);
    }
    if (gun) gun->SetActive(false);
}
