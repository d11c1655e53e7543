/*
 * Supplies the stage's hero with his strength and handles what hits him, what he collects and how
 * he dies. On creation the levels, values and weapon stocks are copied from the managers into the
 * static state, and the drops and bars are set up from that. The guns and the enemies' index wait
 * for OnStart, when the state is complete. Stars are counted for the stage and reach the wallet in
 * BankStars, on death or as soon as they come in once the stage is cleared.
 */
#include "game/gameplay/hero/QuilloPlane.h"

#include "engine/animation/ClipPlayer.h"
#include "engine/physics/Collider.h"
#include "engine/ui/Text.h"
#include "game/audio/SoundManager.h"
#include "game/gameplay/Names.h"
#include "game/gameplay/enemies/special/Homming.h"
#include "game/gameplay/hero/PlaneManager.h"
#include "game/gameplay/hud/PopUpHandler.h"
#include "game/gameplay/stage/LevelGenerator.h"
#include "game/progress/CurrencyManager.h"
#include "game/progress/MaxStage.h"
#include "game/progress/SkillManager.h"
#include "game/progress/UpgradesManager.h"

namespace {

const Registered<QuilloPlane> registered;

constexpr int MineDamage = 100;
constexpr int MaxRammingDamage = 500;
constexpr int MacePercentPerStage = 15;

} // namespace

void QuilloPlane::Describe(TypeInfo<QuilloPlane>& type) {
    type.Inherit<Hero>();
    type.Field("starsText", &QuilloPlane::starsText);
    type.Static(state, selectedBullet);
}

// InitializeState must come before InitializeCollectables and InitializeHealthAndArmor: the list
// of drops includes armour only if armorLvl is already known.
void QuilloPlane::OnCreate() {
    InitializeComponents();
    InitializeState();
    InitializeCollectables();
    InitializeHealthAndArmor();
    state.enemyLevelIndex = 0;
}

void QuilloPlane::OnStart() {
    HeroController::Instance()->DetermineGunsAndArmorLevel();
    // Replaces the 0 set in OnCreate. With all twelve levels at 3 or below the index is 12, its
    // lowest value.
    state.enemyLevelIndex = state.CalculateEnemyIndex();
}

void QuilloPlane::InitializeState() {
    const auto upgrades = UpgradesManager::Instance();
    state.stars = CurrencyManager::Instance()->Coin();
    state.armorLvl = upgrades->GetLevelById(armorId);
    state.healthLvl = upgrades->GetLevelById(healthId);
    state.mainGunLvl = upgrades->GetLevelById(mainGunId);
    state.sideGunLvl = upgrades->GetLevelById(sideGunId);
    state.wingGunLvl = upgrades->GetLevelById(wingGunId);
    state.doubleStarsLvl = upgrades->GetLevelById(doubleStarsId);
    state.magnetLvl = upgrades->GetLevelById(magnetId);
    state.shieldLvl = upgrades->GetLevelById(shieldId);
    state.bladesLvl = upgrades->GetLevelById(bladesId);
    state.bombLvl = upgrades->GetLevelById(bombId);
    state.laserLvl = upgrades->GetLevelById(laserId);
    state.teslaLvl = upgrades->GetLevelById(teslaId);
    state.highScore = 0;
    // PlaneManager's PoolPath reads this as its default argument at each call, so it must be set
    // before OnStart loads the guns.
    selectedBullet = upgrades->SelectedBullet;
    // The values are read apart from the levels, and both are needed: the levels choose pools and
    // caps, the values give damage, durations and starting health.
    InitializeStats();
}

void QuilloPlane::InitializeStats() {
    const auto upgrades = UpgradesManager::Instance();
    state.armor = state.armorStart = upgrades->GetValueById(armorId);
    state.health = state.healthStart = upgrades->GetValueById(healthId);
    state.mainGunDamage = upgrades->GetValueById(mainGunId);
    state.sideGunDamage = upgrades->GetValueById(sideGunId);
    state.wingGunDamage = upgrades->GetValueById(wingGunId);
    state.doubleStarsDuration = static_cast<float>(upgrades->GetValueById(doubleStarsId));
    state.magnetDuration = static_cast<float>(upgrades->GetValueById(magnetId));
    state.shieldDuration = static_cast<float>(upgrades->GetValueById(shieldId));
    state.bladesDamage = upgrades->GetValueById(bladesId);
    state.bombDamage = upgrades->GetValueById(bombId);
    state.laserDamage = upgrades->GetValueById(laserId);
    state.teslaDamage = upgrades->GetValueById(teslaId);
    InitializeWeaponNumbers();
}

void QuilloPlane::InitializeWeaponNumbers() {
    const auto usesOf = [](int id) {
        return SkillManager::Instance()->GetRemainUseOf(*UpgradesManager::Instance()->GetDefById(id));
    };
    state.teslaWeaponNumber = usesOf(teslaId);
    state.laserWeaponNumber = usesOf(laserId);
    state.bladesWeaponNumber = usesOf(bladesId);
    state.bombWeaponNumber = usesOf(bombId);
}

void QuilloPlane::InitializeCollectables() {
    state.collectableNumber = DrawCollectableNumber();
    state.GenerateCollectableList();
}

int QuilloPlane::DrawCollectableNumber() {
    return MaxStage::IsStored() ? Random::Range(15, 26) : Random::Range(8, 16);
}

void QuilloPlane::InitializeHealthAndArmor() {
    InitializeBars();
    // Based on the level 1 health of 1100, whatever the hero's own level. Stage 1 gives 1 * 1100 *
    // 15 / 100 = 165 and stage 2 gives 330. Multiplying before dividing keeps the integer division
    // from dropping the percentage to 0.
    maceDamage = LevelGenerator::currentStage * healthValues[1] * MacePercentPerStage / 100;
}

// Picks the damage by the tag of what touched the hero, and leaves unknown tags to the base class.
// A mace keeps its collider and can hit again on a new contact, whereas a mine's explosion and
// blades are switched off.
void QuilloPlane::HandleEnemyShot(Collider& shot) {
    const std::string& tag = shot.object->tag;
    if (tag == "Mace") {
        TakeHit(maceDamage);
    } else if (tag == "MineExplosion") {
        // With its collider off, the same explosion can't be counted twice.
        shot.enabled = false;
        TakeHit(MineDamage);
    } else if (tag == "LongBullet") {
        HandleLongBullet(*shot.object);
    } else if (tag == "Blades") {
        TakeHit(DamageOf(*shot.object));
        shot.enabled = false;
    } else {
        Hero::HandleEnemyShot(shot);
    }
}

void QuilloPlane::HandleLongBullet(Object& shot) {
    if (NameContains(shot, "Rocket")) {
        // The collider sits on a child of the rocket, so the death clip and the homing belong to
        // the parent. Homing is turned off so that the rocket stops steering while the clip plays.
        const Handle<Object> rocket = shot.Parent();
        rocket->Require<ClipPlayer>()->Play("Death");
        const auto homing = rocket->Require<Homming>();
        homing->enabled = false;
        homing->AvoidAutoDestruction();
        SoundManager::Instance()->Play_EnemyPlaneExplode();
    } else {
        shot.Destroy();
    }
    TakeHit(DamageOf(shot));
}

int QuilloPlane::RammingDamage(int enemyHealth) const {
    // An enemy with 120 health left costs the hero 120, and one with 800 costs him 500.
    return std::min(enemyHealth, MaxRammingDamage);
}

void QuilloPlane::AddStars(int count) {
    Hero::AddStars(count);
    collectedStars += count;
    starsText->text = std::to_string(collectedStars);
    if (LevelGenerator::Instance()->stageCleared) BankStars(); // there will be no later chance
}

void QuilloPlane::BankStars() {
    // Only the difference is added, so repeated calls are harmless: with 30 collected and 20
    // banked it adds 10, and a second call adds 0.
    CurrencyManager::Instance()->AddCoin(collectedStars - bankedStars);
    bankedStars = collectedStars;
}

void QuilloPlane::TakeAwayStars(int price) {
    CurrencyManager::Instance()->SubDiamond(price);
}

// Stops the weapons and banks the stars before any screen opens, so the stars are in the wallet
// whether the run goes on or ends.
void QuilloPlane::AfterDeath() {
    StartRoutine(HeroController::Instance()->TurnOffWeapon(0));
    PlaneManager::Instance()->EndSkillInstant();
    BankStars();
    // With the limit at 1, a count of 1 still brings the offer and a count of 2 ends the run.
    if (state.numberOfKills > allowedKeepPlayingNumber) {
        PopUpHandler::Instance()->ShowGameOverScreen();
    } else {
        PopUpHandler::Instance()->ShowKeepPlayingScreen();
    }
}

std::string QuilloPlane::HealthLabel() const {
    return fmt::format("HEALTH: {}", state.health);
}

std::string QuilloPlane::ArmorLabel() const {
    // The fill rate is a fraction: 0.256 is shown as 26%.
    return fmt::format("SHIELD: {}%", std::lround(armorFillRate * 100));
}
