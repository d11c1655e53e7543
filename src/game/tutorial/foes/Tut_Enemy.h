/*
 * Describes a tutorial enemy whose strength is worked out once, when it starts. OnStart lets
 * EnemyBase start first and then sets health through InitializeEnemyHealth and damage from the
 * current stage, so these values replace what the base may have set. The overrides supply the
 * tutorial's own hit rules and bullet counter to the shared base.
 */
#pragma once

#include "game/gameplay/enemies/EnemyBase.h"

/// An enemy of the tutorial. Each gun hits it for that gun's own damage, and it never leaves a power-up.
class Tut_Enemy final : public EnemyBase {
public:
    // The order counts, because the position feeds the health bonus of 10 + 5 * (position / 2) in
    // whole numbers. AirBasic4 is at position 3, so it gets 10 + 5 * 1 = 15; the first gets 10 and
    // the last, at 15, gets 45.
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
        AirBasic14TwoWavesStraightForwardAndeLeftToRight,
        AirBasic15TwoWavesStraightForwardLeftAndRight,
        AirBasic16Loop,
    };

    // Values start again at 0 here, so the number in a name is not its value.
    enum class AirIntermediate {
        AirIntermediate17FireBalls,
        AirIntermediate18FlyingMines,
        AirIntermediate19AirLavirint,
        AirIntermediate20GroundThunder,
        AirIntermediate21DumbSentinels,
        AirIntermediate22OneAndFire,
        AirIntermediate23FourAndFire,
        AirIntermediate24BottomLeftThenBottomRight,
        AirIntermediate25AirplaneBomb,
        AirIntermediate26CikCakWithPauseAndFire,
        AirIntermediate27RocketFire,
        AirIntermediate28UpperRightToMiddleWithFire,
    };

    enum class AirAdvanced {
        AirAdvanced29TeslaPlane,
        AirAdvanced30OneToMany,
        AirAdvanced31WithDestructableObjectShield,
        AirAdvanced32WithBlades,
        AirAdvanced33FireWithRotation,
        AirAdvanced34FireForwardAllDirections,
        AirAdvanced35AirplaneWithLaser,
    };

    static void Describe(TypeInfo<Tut_Enemy>& type);

    void InitializeEnemyHealth();

    // One counter for all tutorial enemies together; BulletIndex hands it out by reference, so an
    // advance through one enemy is seen by the others.
    static inline int bulletIndex = 0;

    // Enters the health only when TypeOfEnemy is AirBasic; otherwise the enemy keeps plain
    // HealthForHeroLevels.
    AirBasic AirBasicReference = AirBasic::AirBasic1StraighForward;
    AirIntermediate AirIntermediateReference = AirIntermediate::AirIntermediate17FireBalls;
    AirAdvanced AirAdvancedReference = AirAdvanced::AirAdvanced29TeslaPlane;

private:
    void OnStart() override;
    HitRules Rules() const override { return {.shield = true, .skills = false, .repeatsNeedSource = false}; }
    void TakeRepeatedDamage(int amount) override;
    int& BulletIndex() override { return bulletIndex; }
    void SetRotorSound(bool on) override;
};
