/*
 * Sorts what the plane touches into damage, stars and power-ups, and keeps health, armour and
 * score in step with their displays. Contacts come in through HandleCollision; hits that the
 * shield can stop pass through TakeHit, and TakeDamage then spends armour before health. The
 * numbers live in the HeroState and are changed first, and the bars are redrawn from them. Health
 * at zero leads to HandleDeath, and NewPlane leads back from there. InitializeComponents has to
 * run before InitializeBars, because drawing the health bar may already play the danger zone's
 * animator.
 */
#include "game/gameplay/hero/Hero.h"

#include "engine/animation/Animator.h"
#include "engine/animation/ClipPlayer.h"
#include "engine/physics/Collider.h"
#include "engine/render/Renderer.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/audio/SoundManager.h"
#include "game/gameplay/Names.h"
#include "game/gameplay/enemies/EnemyBase.h"
#include "game/gameplay/enemies/EnemyDamage.h"
#include "game/gameplay/hero/HeroController.h"
#include "game/gameplay/hero/StarDestroyer.h"
#include "game/gameplay/hud/StagePopUps.h"
#include "game/gameplay/stage/WorldScroller.h"

namespace {

constexpr int MeteorDamage = 750;
constexpr int StarScore = 5;
constexpr int RepairPercent = 25;
constexpr float DangerRate = 0.1f;
constexpr float RevivedScrollSpeed = 3;
constexpr float ScrollSpeedStep = 0.2f; // per frame

// A full value of zero gives an empty bar instead of a division by zero. Otherwise 30 of 120 gives
// 0.25.
float FillRate(int value, int full) {
    return full > 0 ? static_cast<float>(value) / static_cast<float>(full) : 0;
}

} // namespace

void Hero::Describe(TypeInfo<Hero>& type) {
    type.Field("healthText", &Hero::healthText);
    type.Field("armorText", &Hero::armorText);
    type.Field("scoreText", &Hero::scoreText);
    type.Field("healthBar", &Hero::healthBar);
    type.Field("armorBar", &Hero::armorBar);
    type.Field("armorDisplay", &Hero::armorDisplay);
    type.Field("planeHit", &Hero::planeHit);
    type.Operation("TurnOffShieldAnimation", &Hero::TurnOffShield);
    type.Operation("TurnOffMagnetAnimation", &Hero::TurnOffMagnet);
    type.Operation("TurnOffDoubleStarsAnimation", &Hero::TurnOffDoubleStars);
}

Handle<Hero> Hero::Instance() {
    return Scenes::FindCached(instance);
}

void Hero::InitializeComponents() {
    const Handle<Object> body = object->Child(0);
    quilloPlaneAnimation = body->Require<ClipPlayer>();
    shield.field = body->At("Shield");
    magnet.field = body->At("Magnet");
    shield.indicator = Scenes::At("IndicatorShield")->Require<Animator>();
    magnet.indicator = Scenes::At("IndicatorMagnet")->Require<Animator>();
    doubleStars.indicator = Scenes::At("IndicatorDoubleStars")->Require<Animator>();
    dangerZone = Scenes::At("DangerZone")->Require<Animator>();
    scoreText->text = ScoreLabel();
}

void Hero::InitializeBars() {
    armorDisplay->SetActive(heroState.armorLvl > 0);
    SetArmorBar();
    SetHealthBar();
}

// The layer is tested before tag and name, so a meteor on the enemies' layer is handled as a plane
// and told apart later by its tag.
void Hero::HandleCollision(Collider& other) {
    const std::string_view layer = Layers::Name(other.object->layer);
    if (layer == "EnemyBullet") {
        HandleEnemyShot(other);
    } else if (layer == "EnemyPlane") {
        HandleEnemyPlane(*other.object);
    } else if (other.object->tag == "Star") {
        HandleStarCollision(other);
    } else if (NameContains(*other.object, "PowerUp_")) {
        HandlePowerUpCollision(other);
    }
}

int Hero::DamageOf(const Object& shot) {
    return shot.Require<EnemyDamage>()->damage;
}

void Hero::HandleEnemyShot(Collider& shot) {
    const int damage = DamageOf(*shot.object);
    if (shot.object->tag != "Laser") {
        shot.object->Send("ResetBullet");
        TakeHit(damage);
    } else if (!shield.active) {
        // The flag has to be set before the routine starts, because its loop tests the flag before
        // the first hit.
        continuousDamage = true;
        StartRoutine(DoContinuousDamage(damage, shot.object));
    }
}

// Hits at once and then every 0.1 seconds, so a damage of 10 costs about 100 a second. The burn
// ends when contact or death clears the flag, or when the shot is destroyed or switched off, which
// is why the handle is tested again on each round.
Routine Hero::DoContinuousDamage(int damage, Handle<Object> shot) {
    while (continuousDamage && shot && shot->IsActive()) {
        TakeDamage(damage);
        co_await Seconds(0.1f);
    }
    continuousDamage = false;
}

void Hero::HandleEnemyPlane(Object& plane) {
    if (plane.tag == "Meteor") {
        // A meteor costs a fixed amount and takes no damage in return. Leaving here also means
        // that it needs no EnemyBase.
        TakeHit(MeteorDamage);
        return;
    }
    const auto enemy = plane.Require<EnemyBase>();
    // The hero's damage is worked out first, from the health the enemy had when they met, before
    // the enemy is hurt itself.
    TakeHit(RammingDamage(enemy->health));
    enemy->TakeDamage(WeaponTarget::RammingDamage);
}

void Hero::HandleStarCollision(Collider& star) {
    SoundManager::Instance()->Play_CollectStar();
    star.object->Require<StarDestroyer>()->dragging = false;
    // With double stars running, one star counts as 2 and scores 10 points; without, it counts as
    // 1 and scores 5.
    const int count = doubleStars.active ? 2 : 1;
    AddStars(count);
    AddScore(count * StarScore);

    // The star stays in the scene for another second to play its clip, so its collider goes off
    // now to keep it from being collected twice.
    star.enabled = false;
    const Handle<Object> animated = star.object->Parent();
    animated->Require<ClipPlayer>()->Play("StarColect");
    animated->Parent()->Destroy(1);
}

void Hero::HandlePowerUpCollision(Collider& powerUp) {
    Object& item = *powerUp.object;
    SoundManager::Instance()->Play_CollectPowerUp();
    powerUp.enabled = false;
    item.Child(0)->Require<ClipPlayer>()->Play("PowerUpCollect");
    item.Destroy(1.5f);

    if (NameContains(item, "Shield")) {
        ActivateShield();
    } else if (NameContains(item, "Magnet")) {
        ActivateMagnet();
    } else if (NameContains(item, "DoubleStars")) {
        ActivateDoubleStars();
    } else if (NameContains(item, "Health")) {
        AddHealthPercent(RepairPercent);
    } else if (NameContains(item, "Armor")) {
        AddArmorPercent(RepairPercent);
    }
}

// The ending is called one second before the duration is over, and TurnOff then waits two seconds
// more. A duration of 10 starts the warning at 9 and ends the power-up at 11.
void Hero::Activate(TimedPowerUp& powerUp, float duration, std::string_view ending) {
    powerUp.active = true;
    if (powerUp.field) powerUp.field->SetActive(true);
    powerUp.indicator->Play("IndicatorArrival");
    CallAfter(ending, duration - 1);
}

Routine Hero::TurnOff(TimedPowerUp Hero::*kind) {
    TimedPowerUp& powerUp = this->*kind;
    // A second pick-up leaves a second ending behind. If the first has already ended the power-up,
    // this one skips the warning.
    if (powerUp.active) powerUp.indicator->Play("IndicatorDeparting");
    co_await Seconds(2);
    powerUp.active = false;
    if (powerUp.field) powerUp.field->SetActive(false);
    powerUp.indicator->Play("Default");
}

void Hero::AddScore(int points) {
    heroState.score += points;
    scoreText->text = ScoreLabel();
}

void Hero::AddHealth(int points) {
    // Whatever goes over the cap is lost: with a cap of 300, a repair of 25 percent is worth 75,
    // but at 280 health it adds only 20.
    heroState.health = std::min(heroState.health + points, HealthCap());
    SetHealthBar();
}

void Hero::AddArmor(int points) {
    heroState.armor = std::min(heroState.armor + points, ArmorCap());
    SetArmorBar();
}

void Hero::TakeHit(int damage) {
    if (!shield.active) TakeDamage(damage);
}

void Hero::TakeDamage(int damage) {
    // The test for death keeps a further hit from running HandleDeath again and counting the same
    // death twice.
    if (invincible || IsDead()) return;
    StartRoutine(Flash());
    if (heroState.armor <= 0) {
        TakeHealthDamage(damage);
        return;
    }
    SoundManager::Instance()->Play_PlayerHit();
    // Armour takes what it can and health the rest: a hit of 50 on 30 armour empties the armour
    // and costs 20 health.
    const int absorbed = std::min(damage, heroState.armor);
    heroState.armor -= absorbed;
    SetArmorBar();
    if (damage > absorbed) TakeHealthDamage(damage - absorbed);
}

void Hero::TakeHealthDamage(int damage) {
    // Health stops at zero, so neither the bar nor the label gets a negative value.
    heroState.health = std::max(heroState.health - damage, 0);
    SetHealthBar();
    if (IsDead()) {
        HandleDeath();
    } else {
        SoundManager::Instance()->Play_PlayerHit();
    }
}

Routine Hero::Flash() {
    planeHit->enabled = true;
    co_await Seconds(0.1f);
    planeHit->enabled = false;
}

void Hero::HandleDeath() {
    // Without this the burn loop could outlast the death and go on hurting the hero once NewPlane
    // has refilled his health.
    continuousDamage = false;
    ++heroState.numberOfKills;
    SoundManager::Instance()->Play_QuilloPlaneExplode();
    quilloPlaneAnimation->Play("QuilloPlaneDeath");
    StartRoutine(MoveCameraSlowly(0));
    HeroController::Instance()->DisablePlayer();
    AfterDeath();
}

void Hero::NewPlane() {
    // Health comes first, because the controller asks IsDead before it gives back control or
    // normal time.
    heroState.health = heroState.healthStart;
    SetHealthBar();
    StagePopUps::Instance()->ShowMenu();
    HeroController::Instance()->EnablePlayer();
    StartRoutine(MoveCameraSlowly(RevivedScrollSpeed));
}

Routine Hero::MoveCameraSlowly(float target) {
    // Each easing takes a new number, and an older loop stops as soon as it sees that its own is
    // no longer the latest. This keeps the halt at death and the start after revival from pulling
    // the speed both ways. From 0 to 3 takes about 15 frames in steps of 0.2.
    const int thisEasing = ++latestEasing;
    const Handle<WorldScroller> scroller = WorldScroller::Instance();
    while (thisEasing == latestEasing && scroller->speed != target) {
        scroller->speed = MoveTowards(scroller->speed, target, ScrollSpeedStep);
        co_await NextFrame();
    }
}

void Hero::SetHealthBar() {
    // The rate has to be set before UpdateDangerZone, which judges by it.
    healthFillRate = FillRate(heroState.health, heroState.healthStart);
    UpdateDangerZone();
    healthBar->fillAmount = healthFillRate;
    healthText->text = HealthLabel();
}

void Hero::SetArmorBar() {
    armorFillRate = FillRate(heroState.armor, heroState.armorStart);
    armorBar->fillAmount = armorFillRate;
    armorText->text = ArmorLabel();
}

// Starts or stops the blinking only when the state changes, so that repeated hits do not restart
// the clip. The limit itself counts as danger: 20 of 200 health blinks, 21 does not.
void Hero::UpdateDangerZone() {
    const bool inDanger = healthFillRate <= DangerRate;
    if (inDanger != dangerZoneBlinking) dangerZone->Play(inDanger ? "DangerZoneBlink" : "Default");
    if (IsDead()) dangerZone->SetTrigger("StopBlink");
    // Death counts as not blinking, so a revived hero who falls into danger again gets the blink
    // started afresh.
    dangerZoneBlinking = inDanger && !IsDead();
}
