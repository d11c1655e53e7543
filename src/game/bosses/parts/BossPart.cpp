/*
 * Holds the damage and destruction that a boss's guns share. TakeDamage takes a hit off the part
 * and the body, then either flashes the hit sprites or, once, marks the part destroyed and hands
 * over to OnDestroyed. Turrets and laser guns finish through BlowUp, which counts down the body's
 * wave and arms the next.
 */
#include "game/bosses/parts/BossPart.h"

#include "engine/physics/Collider.h"
#include "game/audio/SoundManager.h"
#include "game/bosses/BossRules.h"
#include "game/bosses/BossStars.h"
#include "game/gameplay/stage/LevelGenerator.h"

void BossPart::Describe(TypeInfo<BossPart>& type) {
    type.Field("health", &BossPart::health);
    type.Field("wholeParent", &BossPart::wholeParent);
    type.Field("explosion", &BossPart::explosion);
    type.Field("targetMark", &BossPart::targetMark);
    type.Operation("FireAway", &BossPart::FireAway);
    type.Operation("HideTurret", &BossPart::HideTurret);
    type.Operation("ShowTurret", &BossPart::ShowTurret);
}

void BossPart::TakeDamage(int amount) {
    if (destroyed) return;
    LoseHealth(amount);
    Body().SetHealthBar();
    if (health > 0 || !CanBeDestroyed()) {
        SoundManager::Instance()->Play_BossTurretHit();
        StartRoutine(Hit());
        return;
    }
    // Set before OnDestroyed, so that a further hit returns at the top and cannot count the part
    // off its wave twice.
    destroyed = true;
    continuousDamage = false;
    // Clears the flash of a hit less than 0.1 seconds old.
    ShowHit(false);
    SetHittable(false);
    OnDestroyed();
}

void BossPart::LoseHealth(int amount) {
    // With 10 health left, a hit of 25 costs the part and the body 10 each.
    const int lost = std::min(amount, health);
    health -= lost;
    Body().health = std::max(0, Body().health - lost);
}

Routine BossPart::Hit() {
    ShowHit(true);
    co_await Seconds(0.1f);
    ShowHit(false);
}

void BossPart::ShowHit(bool shown) const {
    for (const Handle<Renderer>& sprite : HitSprites()) sprite->enabled = shown;
}

void BossPart::SetHittable(bool hittable) {
    if (const Handle<Collider> collider = object->Get<Collider>()) collider->enabled = hittable;
    targetMark->SetActive(hittable);
}

void BossPart::BlowUp(Wave wave) {
    SoundManager::Instance()->Play_BossTurretExplosion();
    DropStars(10, 21);
    object->Parent()->SetActive(false);
    explosion->SetActive(true);
    // currentWave holds the parts still standing, not the wave's number: from 2, the first loss
    // leaves 1 and the second arms the next wave.
    if (--Body().currentWave == 0) wave == Wave::First ? Body().EnableSecondWave() : Body().EnableThirdWave();
}

void BossPart::DropStars(int min, int max) const {
    const Handle<BossStars> stars = BossStars::Instance();
    if (!stars) return;
    stars->spawnPosition = object->Position();
    stars->GenerateCoins(min, max);
}

bool BossPart::WingStep(bool leftWing, Object& normal, Object& damaged) const {
    // A reference, so that the count drops in the body, where the other parts of the wing see it.
    int& partsLeft = leftWing ? Body().leftWingCount : Body().rightWingCount;
    return --partsLeft == 0 && Wreck(normal, damaged);
}

bool BossPart::Wreck(Object& normal, Object& damaged) {
    if (!normal.IsActiveSelf()) return false;
    normal.SetActive(false);
    damaged.SetActive(true);
    return true;
}

int BossPart::ShotDamage(int base) {
    return StageDamage(LevelGenerator::currentStage, base);
}
