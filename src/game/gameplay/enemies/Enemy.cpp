/*
 * Works out a stage enemy's health and damage as it starts, and counts its death towards the next
 * power-up. Health adds up a part for the hero's levels, a bonus looked up by variant and a term
 * for the stage. The kill count and its target live in QuilloPlane::state, so enemies share them.
 */
#include "game/gameplay/enemies/Enemy.h"

#include "engine/physics/Collider.h"
#include "game/audio/SoundManager.h"
#include "game/gameplay/hero/QuilloPlane.h"
#include "game/gameplay/stage/GameManager.h"
#include "game/gameplay/stage/LevelGenerator.h"
#include "game/progress/MaxStage.h"

namespace {

// Health bonuses, in the order of the variants.
constexpr std::array airBasicBonuses{50, 50, 50, 50, 50, 40,  40,  40,  50,  50,  50, 40,
                                     60, 40, 45, 45, 45, 150, 150, 600, 300, 400, 400};
// Entries follow the order of the enumerators, so the two must change together.
constexpr std::array airIntermediateBonuses{15,  250, 20, 20,  25,  800, 400, 200, 200, 400, 200,
                                            150, 60,  60, 800, 400, 350, 400, 800, 800, 0};
constexpr std::array airAdvancedBonuses{1000, 600, 100, 100, 100, 100, 100, 850, 300, 600, 600};
constexpr std::array staticBonuses{40, 60, 50, 140};
constexpr std::array mobileBonuses{50, 40};
constexpr int beginnersGroundPenalty = -150;

template <class Table, class Variant>
int BonusOf(const Table& bonuses, Variant variant) {
    const auto index = static_cast<std::size_t>(variant);
    // A variant beyond its table gets no bonus; a negative one becomes a huge index and ends up
    // here too.
    return index < bonuses.size() ? bonuses[index] : 0;
}

} // namespace

const Registered<Enemy> registered;

void Enemy::Describe(TypeInfo<Enemy>& type) {
    type.Inherit<EnemyBase>();
    type.Field("AirBasicReference", &Enemy::AirBasicReference);
    type.Field("AirIntermediateReference", &Enemy::AirIntermediateReference);
    type.Field("AirAdvancedReference", &Enemy::AirAdvancedReference);
    type.Operation("GoblinKamikazaLaugh", &Enemy::GoblinKamikazaLaugh);
    type.Static(bulletIndex);
}

void Enemy::OnStart() {
    EnemyBase::OnStart();
    if (IsHelicopter()) object->Require<Collider>()->enabled = true;

    const int currentMaxStage = MaxStage::Read();
    // Stage 1 adds nothing and stage 3 adds 40, to health and damage alike.
    const int stageTerm = 20 * (LevelGenerator::currentStage - 1);
    // On stage 3, with a maximum stage of 2 or more, AirBasic20JetPackOne gets 600 + 40 on top of
    // the hero's part.
    health = HealthForHeroLevels() + VariantBonus(currentMaxStage) + stageTerm;
    damage = QuilloPlane::healthValues[1] / 50 + stageTerm;
    // The bonus test keeps AirIntermediate17Kamikaza silent for beginners, whose bonus is 0. The
    // name must match the one registered in Describe.
    if (IsKamikaze() && VariantBonus(currentMaxStage) > 0) CallAfter("GoblinKamikazaLaugh", 0.5f);
}

int Enemy::VariantBonus(int currentMaxStage) const {
    const bool beginner = currentMaxStage < 2;
    switch (TypeOfEnemy) {
        case EnemyType::AirBasic: return beginner ? 0 : BonusOf(airBasicBonuses, AirBasicReference);
        case EnemyType::AirIntermediate:
            return beginner ? 0 : BonusOf(airIntermediateBonuses, AirIntermediateReference);
        // Advanced enemies keep their full bonus even for beginners.
        case EnemyType::AirAdvanced: return BonusOf(airAdvancedBonuses, AirAdvancedReference);
        case EnemyType::GroundAndWaterStatic:
            return beginner ? beginnersGroundPenalty : BonusOf(staticBonuses, GroundAndWaterStaticReference);
        case EnemyType::GroundAndWaterMobile:
            return beginner ? beginnersGroundPenalty : BonusOf(mobileBonuses, GroundAndWaterMobileReference);
    }
    return 0;
}

bool Enemy::IsKamikaze() const {
    if (TypeOfEnemy == EnemyType::AirAdvanced) return AirAdvancedReference == AirAdvanced::AirAdvanced10Kamikaza;
    return TypeOfEnemy == EnemyType::AirIntermediate &&
           AirIntermediateReference == AirIntermediate::AirIntermediate17Kamikaza;
}

void Enemy::GoblinKamikazaLaugh() {
    // The enemy may have been switched off during the half second since the call was scheduled.
    if (object->IsActive()) SoundManager::Instance()->Play_GoblinLaugh();
}

WeaponTarget::HitRules Enemy::Rules() const {
    return {.allGunsAsMain = true, .shield = true, .continuousSkills = true, .repeatsNeedSource = false};
}

void Enemy::Die() {
    if (IsHelicopter()) object->Require<Collider>()->enabled = false;
    EnemyBase::Die();

    HeroState& hero = QuilloPlane::state;
    // With a target of 5, four kills return here and the fifth goes on to drop a power-up, restart
    // the count and draw a new target.
    if (++hero.enemiesKilledFromLastCollectable < hero.collectableNumber) return;
    hero.enemiesKilledFromLastCollectable = 0;
    hero.collectableNumber = QuilloPlane::DrawCollectableNumber();
    DropPowerUp(!GameManager::Instance()->bossTime);
}
