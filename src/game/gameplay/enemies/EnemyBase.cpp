/*
 * Runs an enemy from its first sight to its death. Coming into view arms it; while armed and
 * carrying a gun, it adds up frame time and hands a shot to the next bullet of a pool that all
 * enemies share through one static handle. Damage comes in through TakeDamage, from weapon
 * contacts that passed CanBeHit or directly from code such as Laser2D, and ends in a flash or in
 * death. The dead flag makes death final, so that score and stars are paid once. Health starts at
 * 0 and must be filled before the enemy comes into view, or it is not armed.
 */
#include "game/gameplay/enemies/EnemyBase.h"

#include "engine/animation/ClipPlayer.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "game/audio/SoundManager.h"
#include "game/gameplay/Names.h"
#include "game/gameplay/enemies/EnemyBullet.h"
#include "game/gameplay/enemies/EnemyDamage.h"
#include "game/gameplay/hero/Hero.h"
#include "game/gameplay/hero/StarDestroyer.h"
#include "game/gameplay/stage/StageBuilder.h"

namespace {

constexpr float fireRate = 1.75f; // seconds between shots
/// Further than this above the camera an enemy takes no hits; further below, it fires no more.
constexpr float reach = 22;

using HealthByLevel = std::array<int, 11>;

// Both tables are indexed by weapon level, 0 to 10. The first is read once, for the main gun, and
// the second once for each of the six other weapons.
struct FamilyHealth {
    HealthByLevel mainGun;
    HealthByLevel otherWeapons;
};

// Shared by the two ground and water families: 50 for each level, counted from 1, so level 3 gives
// 200.
constexpr HealthByLevel groundByOtherWeapons{50, 100, 150, 200, 250, 300, 350, 400, 450, 500, 550};

/// In the order of EnemyType.
constexpr std::array<FamilyHealth, 5> healthValues{{
    {{50, 100, 200, 300, 400, 500, 600, 700, 800, 900, 1000}, {10, 20, 30, 40, 50, 60, 70, 80, 90, 100, 110}},
    {{100, 150, 300, 450, 600, 750, 900, 1050, 1200, 1350, 1500}, {10, 25, 40, 55, 70, 85, 100, 115, 130, 145, 160}},
    {{150, 200, 400, 600, 800, 1000, 1200, 1400, 1600, 1800, 2000},
     {20, 30, 60, 90, 120, 150, 170, 190, 210, 230, 250}},
    {{70, 130, 150, 200, 250, 300, 350, 400, 450, 500, 550}, groundByOtherWeapons},
    {{90, 140, 150, 200, 250, 300, 350, 400, 450, 500, 550}, groundByOtherWeapons},
}};

/// By kind of collectable, from 1.
constexpr std::array powerUpNames{"Health", "DoubleStars", "Magnet", "Shield", "Armor"};

// Describe and DropPowerUp both build their paths here, so the templates that are declared and
// those that are loaded cannot drift apart.
std::string PowerUpPath(std::string_view name) {
    return fmt::format("Collectables/PowerUp_{}", name);
}

} // namespace

void EnemyBase::Describe(TypeInfo<EnemyBase>& type) {
    type.Field("HasGun", &EnemyBase::HasGun);
    type.Field("TypeOfEnemy", &EnemyBase::TypeOfEnemy);
    type.Field("GroundAndWaterStaticReference", &EnemyBase::GroundAndWaterStaticReference);
    type.Field("GroundAndWaterMobileReference", &EnemyBase::GroundAndWaterMobileReference);
    type.Templates([](const EnemyBase&) {
        std::vector paths{std::string(StarTemplate)};
        for (const std::string_view name : powerUpNames) paths.push_back(PowerUpPath(name));
        return paths;
    });
}

void EnemyBase::OnStart() {
    // The handle is static, so the search by name runs only when no enemy has yet found a pool or
    // the handle has become empty.
    if (!enemyBulletPool) enemyBulletPool = Scenes::Find("EnemyBulletPool");
    mainCameraTransform = Camera::Main()->object;
    // Bullets are taken from the shared pool, so an enemy without a gun can give up its own child
    // of this name.
    if (const Handle<Object> guns = object->Find("BulletPool"); guns && !HasGun) guns->Destroy();
}

bool EnemyBase::IsHelicopter() const {
    return NameContains(*object, "Helicopter");
}

// Adds one table entry per weapon. An AirBasic enemy facing a hero with every level at 0 gets 50 +
// 6 * 10 = 110; with the main gun at 2 and the bomb at 1 it gets 200 + 5 * 10 + 20 = 270. The
// lookups use at(), so a level outside 0 to 10 throws instead of reading past a table.
int EnemyBase::HealthForHeroLevels() const {
    const HeroState& hero = Hero::Instance()->State();
    const FamilyHealth& tables = healthValues.at(static_cast<std::size_t>(TypeOfEnemy));
    int sum = tables.mainGun.at(hero.mainGunLvl);
    for (const int level :
         {hero.wingGunLvl, hero.sideGunLvl, hero.bombLvl, hero.teslaLvl, hero.laserLvl, hero.bladesLvl}) {
        sum += tables.otherWeapons.at(level);
    }
    return sum;
}

// Positive above the camera and negative below it. Needs the camera handle that OnStart sets.
float EnemyBase::HeightAboveCamera() const {
    return object->Position().y - mainCameraTransform->Position().y;
}

void EnemyBase::OnBecameVisible() {
    // An enemy without health stays unarmed and silent when it comes into view.
    if (health <= 0) return;
    canShoot = true;
    if (IsHelicopter()) SetRotorSound(true);
}

void EnemyBase::OnBecameInvisible() {
    // Only leaving past the bottom disarms: with the camera at y 100, an enemy at 77 stops firing,
    // while one that left by a side or the top stays armed. The camera handle is tested because it
    // is empty until OnStart has run.
    if (mainCameraTransform && HeightAboveCamera() < -reach) canShoot = false;
    if (IsHelicopter()) SetRotorSound(false);
}

void EnemyBase::SetRotorSound(bool on) {
    const Handle<AudioSource> rotor = object->Get<AudioSource>();
    on ? SoundManager::PlayEffectIfIdle(rotor) : SoundManager::StopEffect(rotor);
}

// The timer starts at 0 and runs only while the enemy is armed, so the first shot comes a full
// interval after arming, not at first sight. It is reset even when Fire declines to shoot, which
// makes the next try wait a whole interval too.
void EnemyBase::OnUpdate() {
    if (!HasGun || !canShoot) return;
    if (fireRateCounter >= fireRate) {
        Fire();
        fireRateCounter = 0;
    } else {
        fireRateCounter += Time::Delta();
    }
}

void EnemyBase::Fire() {
    // Repeats the lower limit here because canShoot is cleared only on leaving the view, and an
    // armed enemy may pass the limit without that call.
    if (HeightAboveCamera() <= -reach) return;
    EnemyBullet& bullet = EnemyBullet::NextOf(*enemyBulletPool, BulletIndex());
    bullet.object->Require<EnemyDamage>()->damage = damage;
    // The bullet whose turn it is may still be flying. The shot is then dropped without trying
    // another, but the index has moved on, so the next shot gets a different bullet if the pool
    // has more than one.
    if (!bullet.available) return;
    bullet.enemyPosition = object->Position();
    // Only a request: the bullet launches itself in its own update, from the position stored just
    // above.
    bullet.initialized = true;
    SoundManager::Instance()->Play_EnemyFire();
}

// There is no lower limit, so an enemy below the view can still be hit. This guards contacts only;
// a direct call to TakeDamage is checked for death alone.
bool EnemyBase::CanBeHit() const {
    return !dead && HeightAboveCamera() < reach;
}

void EnemyBase::TakeDamage(int amount) {
    if (dead) return;
    // Strictly greater: with 100 health, a hit of 100 leaves 0 and flashes, and a hit of 101
    // kills.
    if (amount > health) {
        Die();
        return;
    }
    SoundManager::Instance()->Play_EnemyHit();
    StartRoutine(Flash(), "Flash");
    health -= amount;
}

Routine EnemyBase::Flash() {
    const Handle<SpriteRenderer> flash = object->At("EnemyHIT")->Require<SpriteRenderer>();
    flash->enabled = true;
    co_await Seconds(0.1f);
    flash->enabled = false;
}

void EnemyBase::Die() {
    // Set first, so that whatever the steps below set off, further hits are refused.
    dead = true;
    if (IsHelicopter()) SetRotorSound(false);
    PlayExplosionSound();
    // Clearing continuousDamage ends the repeating damage of lasers and skills at its next step.
    continuousDamage = canShoot = false;
    // The killing hit was not subtracted, so health is still whatever was left. Others, such as
    // TeslaEnemy1, read 0 as dead.
    health = 0;
    object->Parent()->Require<ClipPlayer>()->Play("Death");
    // The score grows with the stage: 25 on stage 1, 100 on stage 4.
    Hero::Instance()->AddScore(25 * StageBuilder::Instance()->Stage());
    DropStars();
}

// Only the reference field that matches TypeOfEnemy is read, since the other keeps a default that
// means nothing. What is neither kind of ground enemy sounds like a plane, and a catapult falls
// through all the branches and stays silent.
void EnemyBase::PlayExplosionSound() const {
    SoundManager& sounds = *SoundManager::Instance();
    if (TypeOfEnemy == EnemyType::GroundAndWaterMobile) {
        const bool isTank = GroundAndWaterMobileReference == GroundAndWaterMobile::TankMobile;
        isTank ? sounds.Play_TankExplode() : sounds.Play_ShipExplode();
    } else if (TypeOfEnemy != EnemyType::GroundAndWaterStatic) {
        sounds.Play_EnemyPlaneExplode();
    } else if (GroundAndWaterStaticReference == GroundAndWaterStatic::TankStatic) {
        sounds.Play_TankExplode();
    } else if (GroundAndWaterStaticReference != GroundAndWaterStatic::Catapult) {
        sounds.Play_TurretExplode();
    }
}

void EnemyBase::DropStars() const {
    // The draw is the number of DropStar calls; on a draw of 0 the loop is skipped and nothing
    // falls.
    for (int left = Random::Range(0, 5); left > 0; --left) DropStar(object->Position(), 2);
}

void EnemyBase::DropPowerUp(bool place) const {
    HeroState& hero = Hero::Instance()->State();
    const int kinds = static_cast<int>(hero.collectables.size());
    hero.generatedCollectable = Random::RangeExcept(0, kinds, hero.lastGeneratedCollectable);
    // Recorded before the test of `place`, so a draw that puts nothing in the scene still counts
    // as the last one and is excluded next time.
    hero.lastGeneratedCollectable = hero.generatedCollectable;

    const int kind = hero.collectables.at(hero.generatedCollectable);
    // Kinds count from 1 and the names from 0: kind 1 loads PowerUp_Health and kind 5
    // PowerUp_Armor. Any other kind is drawn and recorded but leaves nothing here.
    if (!place || kind < 1 || kind > std::ssize(powerUpNames)) return;
    const Handle<Object> powerUp =
        Resources::Load(PowerUpPath(powerUpNames.at(kind - 1)))->Instantiate({Vec2(object->Position()), -46});
    const Handle<ClipPlayer> clips = powerUp->Child(0)->Require<ClipPlayer>();
    clips->Play();
    // Queued behind the default clip, so the idle clip takes over when that one ends.
    clips->PlayQueued("PowerUpIdle");
}
