/*
 * Declares the stage enemy as a family, inherited from EnemyBase, plus a variant within that
 * family. The variant picks the health bonus at start and also tells which enemies are kamikazes.
 * Starting, dying, hit rules and the bullet counter are overrides of the base, which the enemy
 * extends with its own health formula and the power-up count.
 */
#pragma once

#include "game/gameplay/enemies/EnemyBase.h"

/// An enemy of the stages. Its health keeps pace with the hero's weapons and the stage, and every so many kills leave a
/// power-up.
class Enemy final : public EnemyBase {
public:
    // The values index the bonus table in Enemy.cpp and count from 0, one below the number in the
    // name: AirBasic19Rockets is 18 and gets 150. Inserting or reordering an enumerator shifts the
    // bonuses of those after it.
    enum class AirBasic {
        AirBasic1StraighForward,
        AirBasic2UpperLeftLowerRight,
        AirBasic3UpperRightLowerLeft,
        AirBasic4Upper180RightToLeft,
        AirBasic5LeftMiddleRightMiddlePlusOffset,
        AirBasic6RightMiddleLeftMiddlePlusOffset,
        AirBasic7MiddleLeftToRightWithJump,
        AirBasic8LeftToRightMiddleDown,
        AirBasic9TwoEnemiesMiddleThenLeftRight,
        AirBasic10FromRightAndLeftToMiddle,
        AirBasic11UpperLeftMiddleRightTwoWaves,
        AirBasic12MiddleToRightTurnAndBackStraightLine,
        AirBasic13CikCak,
        AirBasic14TwoWavesStraightForwardAndLeftToRight,
        AirBasic15TwoWavesStraightForwardLeftAndRight,
        AirBasic16Loop,
        AirBasic17Fireballs,
        AirBasic18AirMines,
        AirBasic19Rockets,
        AirBasic20JetPackOne,
        AirBasic21JetPackTwo,
        AirBasic22Tesla,
        AirBasic23JetPackRockets,
    };

    // Indexes its own table in the same way; the last variant, AirIntermediate21JetPackRockets,
    // has a bonus of 0.
    enum class AirIntermediate {
        AirIntermediate1Fireballs,
        AirIntermediate2AirMines,
        AirIntermediate3AirLavirint,
        AirIntermediate4GroundThunder,
        AirIntermediate5DumbSentinels,
        AirIntermediate6OneAndFire,
        AirIntermediate7TwoAndFire,
        AirIntermediate8BottomLeftThenBottomRight,
        AirIntermediate9AirplaneBombKamikaza,
        AirIntermediate10CikCakWithPauseAndFire,
        AirIntermediate11Rockets,
        AirIntermediate12UpperRightToMiddleWithFire,
        AirIntermediate13Helicopter,
        AirIntermediate14RightUpToCenterPauseFireToLeftDown,
        AirIntermediate15JetPackOne,
        AirIntermediate16JetPackTwo,
        AirIntermediate17Kamikaza,
        AirIntermediate18CountdownMine,
        AirIntermediate19Tesla,
        AirIntermediate20MaceGoblin,
        AirIntermediate21JetPackRockets,
    };

    // Its bonuses do not depend on the maximum stage, unlike those of the other families.
    enum class AirAdvanced {
        AirAdvanced1Tesla,
        AirAdvanced2OneToMany,
        AirAdvanced3WithDestructableObjectShield,
        AirAdvanced4WithBlades,
        AirAdvanced5FireWithRotation,
        AirAdvanced6FireForwardAllDirections,
        AirAdvanced7AirplaneWithLaser,
        AirAdvanced8MaceGoblin,
        AirAdvanced9AirMines,
        AirAdvanced10Kamikaza,
        AirAdvanced11CountdownMine,
    };

    static void Describe(TypeInfo<Enemy>& type);

    void GoblinKamikazaLaugh();

    // One counter for the whole class: BulletIndex hands out a reference to it, so a change made
    // through one enemy is seen by the others.
    static inline int bulletIndex = 0;

    // Only the variant of the enemy's own family is read.
    AirBasic AirBasicReference = AirBasic::AirBasic1StraighForward;
    AirIntermediate AirIntermediateReference = AirIntermediate::AirIntermediate1Fireballs;
    AirAdvanced AirAdvancedReference = AirAdvanced::AirAdvanced1Tesla;

private:
    void OnStart() override;
    // Runs the base's death first, then counts the kill.
    void Die() override;
    HitRules Rules() const override;
    int& BulletIndex() override { return bulletIndex; }

    /// Until a first stage has been cleared most enemies get no bonus, and ground units are weakened.
    int VariantBonus(int currentMaxStage) const;
    // True for AirIntermediate17Kamikaza and AirAdvanced10Kamikaza, each only when TypeOfEnemy
    // names its family, since the other variant fields keep values that mean nothing.
    bool IsKamikaze() const;
};
