/*
 * Puts the hero in contact with shots, enemies and pick-ups, and checks what they do to his
 * health, armor, score and stars. Touch hangs a made-up object on the plane, Drop brings in the
 * game's own prefabs, and direct calls to TakeDamage stand in where the source of a hit does not
 * matter. Upgrade levels and stored coins are set before the flight starts, since health, armor
 * and wallet are expected to reflect them from then on.
 */
#include "engine/physics/Collider.h"
#include "engine/render/Renderer.h"
#include "engine/ui/Image.h"
#include "game/gameplay/enemies/EnemyBase.h"
#include "support/FlightTest.h"

namespace {

class QuilloPlaneTest : public FlightTest {
protected:
    /// Something on an enemy layer that rides on the hero. As a shot it carries 40 damage.
    Handle<Object> Touch(std::string_view layer, std::string_view tag,
                         std::string_view more = "EnemyDamage { damage = 40 }") {
        // The doubled braces come out of fmt::format as single ones; only the plain pairs are
        // filled in.
        const Handle<Object> thing = game.Spawn(fmt::format(
            R"(return {{ name = "Thing", layer = "{}", tag = "{}", CircleCollider {{}}, {} }})", layer, tag, more));
        thing->SetParent(Plane()->object, Object::Keep::Local);
        game.Step();
        return thing;
    }

    // Health only: what the armor absorbs does not show up here.
    int Lost() const { return hero.healthStart - hero.health; }
};

TEST_F(QuilloPlaneTest, ArmorTakesHitsFirstAndTheBarsShowIt) {
    harness::SetUpgradeLevels(1);
    TakeOff();
    // Level 1 gives 300 armor and 1100 health. 200 damage leaves 100 of 300, shown as 33%.
    Plane()->TakeDamage(200);
    EXPECT_EQ(harness::TextOf("ArmorBarText"), "SHIELD: 33%");
    EXPECT_EQ(Lost(), 0);

    // The last 100 armor absorbs its share and the other 550 comes off the health, leaving 550 of
    // 1100, which is half the bar.
    Plane()->TakeDamage(650);
    EXPECT_EQ(harness::TextOf("ArmorBarText"), "SHIELD: 0%");
    EXPECT_EQ(harness::TextOf("HealthBarText"), "HEALTH: 550");
    EXPECT_FLOAT_EQ(Scenes::At("QuilloHealthBar")->Require<Image>()->fillAmount, 0.5f);

    // This leaves 110, a tenth of the full health, where the warning glow must be on. The next hit
    // takes exactly the rest.
    Plane()->TakeDamage(440);
    EXPECT_TRUE(Scenes::At("DangerZone/Glow")->IsActive());
    Plane()->TakeDamage(110);
    game.Step(2);
    EXPECT_TRUE(Plane()->IsDead());
    EXPECT_FALSE(Scenes::At("DangerZone/Glow")->IsActive());
}

TEST_F(QuilloPlaneTest, TheUpgradesSetHisStrength) {
    // Level 99 checks the ceiling: health stops at 1000 + 100 * 10 = 2000, and the other two
    // values stay as they are at level 7.
    for (const auto& [level, index, drops] :
         {std::tuple{0, 12, 4U}, {3, 12, 5U}, {4, 24, 5U}, {7, 36, 5U}, {99, 36, 5U}}) {
        harness::SetUpgradeLevels(level);
        Open();
        EXPECT_EQ(hero.enemyLevelIndex, index);
        EXPECT_EQ(hero.collectables.size(), drops);
        EXPECT_EQ(hero.health, 1000 + 100 * std::min(level, 10));
        EXPECT_EQ(Scenes::At("QuilloArmor")->IsActive(), level > 0);
    }
}

TEST_F(QuilloPlaneTest, EachKindOfContactCostsItsOwnUnlessHeIsShielded) {
    struct Case {
        const char *layer, *tag;
        int damage;
    };
    TakeOff(2);
    for (const bool shielded : {false, true}) {
        Plane()->shield.active = shielded;
        // Every object made by Touch carries 40 damage, so the costs of 330, 100 and 750 must come
        // from the tag or layer instead.
        for (const Case& each : {Case{"EnemyBullet", "Enemy", 40},
                                 {"EnemyBullet", "Mace", 330},
                                 {"EnemyBullet", "MineExplosion", 100},
                                 {"EnemyBullet", "LongBullet", 40},
                                 {"EnemyBullet", "Blades", 40},
                                 {"EnemyPlane", "Meteor", 750}}) {
            // Refilled before each contact so that Lost measures that one alone.
            Plane()->AddHealthPercent(100);
            const Handle<Object> thing = Touch(each.layer, each.tag);
            // Twenty more frames of touching must not charge him a second time.
            game.Step(20);
            EXPECT_EQ(Lost(), shielded ? 0 : each.damage) << each.tag;
            // The contact may already have removed the object, in which case the handle is false.
            if (thing) thing->DestroyNow();
        }
    }
}

TEST_F(QuilloPlaneTest, RammingKillsAnEnemyAndCostsItsHealthUpTo500) {
    for (const auto& [enemyHealth, cost] : {std::pair{120, 120}, {900, 500}}) {
        TakeOff();
        // With the guns silent, the enemy can only die from the collision.
        Controller()->isShooting = false;
        const auto enemy = Drop("EnemyWaves/Basic/EnemyWaveBasic1", {0, 8})->GetInChildren<EnemyBase>();
        enemy->health = enemyHealth;
        enemy->object->SetPosition(Plane()->object->Position());
        game.Step();
        // The cost is the enemy's health but at most 500, so 120 costs 120 and 900 costs 500. The
        // score for the kill is the same.
        EXPECT_EQ(Lost(), cost);
        EXPECT_EQ(hero.score, 25);
    }
}

TEST_F(QuilloPlaneTest, ALaserBurnsUntilItIsGone) {
    TakeOff();
    const Handle<Object> laser = Touch("EnemyBullet", "Laser");
    game.Run(0.25f);
    // A quarter of a second holds three burns of 40. After the laser is switched off, half a
    // second more must add none.
    EXPECT_EQ(Lost(), 3 * 40);
    laser->SetActive(false);
    game.Run(0.5f);
    EXPECT_EQ(Lost(), 3 * 40);
}

TEST_F(QuilloPlaneTest, TheShieldClearsShotsAndHoldsAMaceOffForASecond) {
    TakeOff();
    Drop("Collectables/PowerUp_Shield");
    const auto mace = Touch("EnemyBullet", "Mace")->Require<Collider>();
    EXPECT_FALSE(mace->enabled);
    EXPECT_TRUE(Scenes::At("ShieldHIT")->Require<Renderer>()->enabled);

    // Moved off the hero before its collider comes back, so that it does not strike him as soon as
    // the second is over.
    mace->object->SetLocalPosition({0, 9, 0});
    game.Run(1.1f);
    EXPECT_TRUE(mace->enabled);
    EXPECT_FALSE(Scenes::At("ShieldHIT")->Require<Renderer>()->enabled);
    EXPECT_EQ(Lost(), 0);
}

TEST_F(QuilloPlaneTest, APowerUpLastsASecondPastItsDurationAndASecondOneEndsWithIt) {
    TakeOff();
    Drop("Collectables/PowerUp_DoubleStars");
    Drop("StarHolder");
    EXPECT_EQ(harness::TextOf("StarsText"), "2");
    EXPECT_EQ(harness::TextOf("ScoreText"), "10");

    // With a duration of D, the second pick-up comes at about D - 2 and the effect is still on at
    // D + 0.7. The next star, after D + 1, counts once and brings the total from 2 to 3, so the
    // second pick-up has not extended the first.
    game.Run(hero.doubleStarsDuration - 2);
    const Handle<Object> second = Drop("Collectables/PowerUp_DoubleStars");
    game.Run(2.7f);
    EXPECT_FALSE(second);
    EXPECT_TRUE(Plane()->doubleStars.active);
    game.Run(0.3f);
    Drop("StarHolder");
    EXPECT_EQ(harness::TextOf("StarsText"), "3");
    game.Run(2);
    EXPECT_FALSE(Scenes::At("IndicatorDoubleStars/Badge")->IsActive());
}

TEST_F(QuilloPlaneTest, RepairsGiveAQuarterUpToTheFull) {
    harness::SetUpgradeLevels(3);
    TakeOff();
    // Level 3 gives 500 armor and 1300 health, so this empties the armor and leaves 900 health. A
    // quarter of each full value is 125 and 325.
    Plane()->TakeDamage(500 + 400);
    Drop("Collectables/PowerUp_Health");
    Drop("Collectables/PowerUp_Armor");
    EXPECT_EQ(hero.health, 900 + 325);
    EXPECT_EQ(hero.armor, 125);
    Drop("Collectables/PowerUp_Health");
    // 1225 + 325 would be 1550, so the repair stops at the full 1300.
    EXPECT_EQ(hero.health, 1300);
}

TEST_F(QuilloPlaneTest, TheMagnetPullsStarsInAndWhatIsMissedIsRemoved) {
    TakeOff();
    const Handle<Object> missedStar = Drop("StarHolder", {8, 0});
    const Handle<Object> missedPowerUp = Drop("Collectables/PowerUp_Health", {-8, 0});
    // Both handles turn false when their objects are removed, and no star may have been credited
    // for it.
    EXPECT_TRUE(game.RunUntil([&] { return !missedStar && !missedPowerUp; }, 7));
    EXPECT_EQ(hero.stars, 0);

    Drop("Collectables/PowerUp_Magnet");
    Drop("StarHolder", {8, 0});
    // The star starts at the same sideways distance as the one that was missed, so only the magnet
    // can account for its arrival.
    game.Run(0.5f);
    EXPECT_EQ(hero.stars, 1);
}

TEST_F(QuilloPlaneTest, APowerUpThatTheCameraPansAwayFromIsStillThereWhenItComesBack) {
    TakeOff();
    const Handle<Object> powerUp = Drop("Collectables/PowerUp_Health", {14, 25});
    // Swings the camera to its lower limit, which puts the power-up out of view to the side rather
    // than below.
    Controller()->steering.cameraParent->SetLocalPosition({Controller()->steering.cameraMin, 0, -70});
    game.Run(2);
    EXPECT_TRUE(powerUp);
}

TEST_F(QuilloPlaneTest, StarsReachTheWalletOnceAndSpentCoinsStaySpent) {
    Store::SetInt("CURRENT_COIN", 100);
    Store::SetInt("CURRENT_DIAMOND", 100);
    TakeOff();
    Drop("StarHolder");
    Wallet()->SubCoin(40);
    Crash();
    // 100 - 40 + 1 = 61: the star is paid in at the crash, on top of what is left after spending.
    EXPECT_EQ(Wallet()->Coin(), 61);

    harness::TapWidget(game, "KeepPlayingButton");
    game.Run(4.5f);
    Drop("StarHolder");
    // Still 61, because a star collected after the revival waits for the next payment, here the
    // stage clear.
    EXPECT_EQ(Wallet()->Coin(), 61);
    LevelGenerator::Instance()->StageClear();
    EXPECT_EQ(Wallet()->Coin(), 62);
    Drop("StarHolder"); // after the clear
    game.Step();
    game.Crash();
    // Read from the store and not from the wallet, so the star taken after the clear must have
    // been saved as well.
    EXPECT_EQ(Store::GetInt("CURRENT_COIN"), 63);
}

TEST_F(QuilloPlaneTest, TwoHitsInOneFrameKillHimOnce) {
    TakeOff();
    Plane()->TakeDamage(1000);
    Plane()->TakeDamage(1000);
    EXPECT_EQ(hero.numberOfKills, 1);
    EXPECT_EQ(PopUpHandler::popupType, Popup::KeepPlaying);
}

TEST_F(QuilloPlaneTest, ANewEasingOfTheScrollReplacesTheOld) {
    TakeOff();
    // The crash starts an easing of its own. The first must then be over, or two routines would
    // compete for the same speed.
    const RoutineHandle first = Plane()->StartRoutine(Plane()->MoveCameraSlowly(30));
    game.Step(5);
    Crash();
    game.Run(1);
    EXPECT_FALSE(first);
    EXPECT_EQ(GameManager::Instance()->speed, 0);
}

} // namespace
