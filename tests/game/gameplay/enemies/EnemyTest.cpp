/*
 * Pits single enemies against the hero's weapons and their guns against the hero, and checks
 * health, score, drops and pooled bullets. SpawnEnemy gives an enemy that stays put under a
 * holder; a weapon is placed on the same spot, and the contact shows once the game has been
 * stepped. Results also depend on shared state: the hero's fields, the current and the highest
 * stage, and the static bullet index. The loops that place weapons destroy both holder and weapon
 * before the next round, because they use the same spot again.
 */
#include "EnemyFixture.h"
#include "engine/render/SpriteRenderer.h"
#include "game/gameplay/enemies/DamageCarriers.h"
#include "game/gameplay/enemies/EnemyDamage.h"
#include "game/progress/MaxStage.h"

namespace {

using EnemyTest = EnemyFixture;

constexpr Vec2 Ahead{6, 10};

TEST_F(EnemyTest, StrengthFollowsTheVariantTheStageAndTheHerosWeapons) {
    constexpr auto tank = R"(TypeOfEnemy = "GroundAndWaterStatic", GroundAndWaterStaticReference = "TankStatic")";
    constexpr auto tesla = R"(TypeOfEnemy = "AirAdvanced", AirAdvancedReference = "AirAdvanced1Tesla")";
    constexpr auto mace =
        R"(TypeOfEnemy = "AirIntermediate", AirIntermediateReference = "AirIntermediate20MaceGoblin")";
    constexpr auto jetpack = R"(AirBasicReference = "AirBasic20JetPackOne")";
    struct Case {
        const char* fields;
        int maxStage, stage, mainGunLvl, laserLvl, health, damage;
    };
    // The two jetpack rows differ in the highest stage alone, which lifts health from 110 to 710.
    // Damage follows the current stage in these rows: 22, 42 and 62 for stages 1, 2 and 3,
    // whatever the variant.
    for (const Case& c :
         {Case{jetpack, 1, 1, 0, 0, 110, 22}, Case{jetpack, 2, 1, 0, 0, 710, 22}, Case{tank, 1, 1, 0, 0, 220, 22},
          Case{tank, 2, 2, 0, 0, 430, 42}, Case{tesla, 1, 1, 0, 0, 1270, 22}, Case{mace, 5, 3, 10, 4, 2460, 62}}) {
        // These values must be in place before the spawn, because SpawnEnemy steps the game and
        // the enemy's strength is compared straight afterwards.
        MaxStage::Write(c.maxStage);
        LevelGenerator::currentStage = c.stage;
        hero.mainGunLvl = c.mainGunLvl;
        hero.laserLvl = c.laserLvl;
        const Handle<Enemy> enemy = SpawnEnemy(Ahead, c.fields);
        EXPECT_EQ(enemy->health, c.health) << c.fields;
        EXPECT_EQ(enemy->damage, c.damage) << c.fields;
    }
}

TEST_F(EnemyTest, AWeaponHurtsByItsTag) {
    hero.mainGunDamage = 75;
    // Wing and side bullets are expected to do 75, the main gun's damage. With their own fields at
    // 1, a hit taken from those would show as 1.
    hero.wingGunDamage = hero.sideGunDamage = 1;
    hero.bombDamage = 11;
    hero.bladesDamage = 13;
    constexpr auto skill = "DamageSource { Dmg = 17 }, BulletEffect {}";
    struct Case {
        const char *tag, *components;
        int damage;
        bool spent;
    };
    // A PlayerBullet adds its own source to the main gun's damage, 30 + 75 = 105. Skill and
    // SkillPass both do the 17 of their source, but only Skill is used up by the hit, and without
    // a source it does nothing.
    for (const Case& c :
         {Case{"PlayerBullet", "DamageSource { Dmg = 30 }", 105, true}, Case{"WingBullet", "", 75, true},
          Case{"SideBullet", "", 75, true}, Case{"Bomb", "", 11, false}, Case{"Blades", "", 13, false},
          Case{"Skill", skill, 17, true}, Case{"SkillPass", skill, 17, false}, Case{"Skill", "", 0, false},
          Case{"Star", "", 0, false}}) {
        const Handle<Enemy> enemy = SpawnEnemy(Ahead);
        const Handle<Object> weapon = SpawnWeapon(c.tag, Ahead, c.components);
        game.Step(2);
        EXPECT_EQ(110 - enemy->health, c.damage) << c.tag;
        EXPECT_EQ(enemy->object->At("EnemyHIT")->Require<SpriteRenderer>()->enabled, c.damage > 0) << c.tag;
        // A weapon counts as spent if it was switched off or moved away from where it was put.
        EXPECT_EQ(!weapon->IsActive() || Vec2(weapon->Position()) != Ahead, c.spent) << c.tag;
        enemy->object->Parent()->DestroyNow();
        weapon->DestroyNow();
    }
}

TEST_F(EnemyTest, ASkillsChildHitsAsHardAndItsHitEffectClearsItselfAway) {
    const Handle<Enemy> enemy = SpawnEnemy(Ahead);
    game.Spawn(R"(return { name = "Skill", position = { 6, 10 }, DamageSource { Dmg = 40 },
        { name = "Tip", tag = "SkillPass", layer = "HeroWeapon", CircleCollider {}, CopyDamageSource {}, BulletEffect {},
          require("fx").hitSparks { name = "Struck", active = false } } })");
    game.Step(2);
    // The tip has no damage of its own: it copies the 40 of its parent, and 110 - 40 = 70.
    EXPECT_EQ(enemy->health, 70);
    EXPECT_EQ(Count("Struck"), 1);
    game.Run(1);
    EXPECT_EQ(Count("Struck"), 0);
}

TEST_F(EnemyTest, RepeatingDamageStopsWhenAnyContactEndsButAContinuousSkillResumes) {
    hero.laserDamage = 5;
    // Blades that do no damage serve as a second contact, whose end can be watched without
    // changing the enemy's health.
    hero.bladesDamage = 0;
    for (const std::string_view tag : {"Laser", "SkillContinuous"}) {
        const Handle<Enemy> enemy = SpawnEnemy(Ahead);
        const Handle<Object> weapon = SpawnWeapon(tag, Ahead, "DamageSource { Dmg = 5 }");
        const Handle<Object> passing = SpawnWeapon("Blades", Ahead);
        game.Run(0.36f);
        EXPECT_EQ(enemy->health, 90) << tag;

        passing->Destroy();
        game.Run(0.3f);
        // Four hits of 5 brought 110 down to 90. Once the blades are gone the laser adds none,
        // though it still lies on the enemy, while the continuous skill lands three more: 90 - 15
        // = 75.
        EXPECT_EQ(enemy->health, tag == "Laser" ? 90 : 75) << tag;
        enemy->object->Parent()->DestroyNow();
        weapon->DestroyNow();
    }
}

TEST_F(EnemyTest, TakesNoHitsAboveTheViewAndSurvivesAtExactlyNoHealth) {
    hero.mainGunDamage = 110;
    const Handle<Enemy> enemy = SpawnEnemy({6, 22.5f});
    SpawnWeapon("PlayerBullet", {6, 22.5f});
    game.Step(2);
    EXPECT_EQ(enemy->health, 110);

    enemy->object->SetPosition({Ahead, 0});
    SpawnWeapon("PlayerBullet", Ahead);
    game.Step(2);
    // The shot takes exactly the 110 there is. The score of 0 shows that the enemy is not dead: it
    // takes a health below 0, which is why Kill deals one more than the health left.
    EXPECT_EQ(enemy->health, 0);
    EXPECT_EQ(hero.score, 0);
}

TEST_F(EnemyTest, DiesOnceHoweverManyHitsLandTogether) {
    hero.mainGunDamage = 500;
    const Handle<Enemy> enemy = SpawnEnemy(Ahead);
    SpawnWeapon("PlayerBullet", Ahead);
    SpawnWeapon("WingBullet", Ahead);
    game.Step(2);
    // The enemy is already dying here, and the nine-second Death clip keeps its holder around.
    // This further hit must not add to the score or the kill count.
    enemy->TakeDamage(Enemy::RammingDamage);

    EXPECT_TRUE(enemy->object->Parent()->Require<ClipPlayer>()->IsPlaying("Death"));
    EXPECT_TRUE(SoundManager::Instance()->enemyPlaneExplode->IsPlaying());
    EXPECT_EQ(hero.score, 25);
    EXPECT_EQ(hero.enemiesKilledFromLastCollectable, 1);
}

TEST_F(EnemyTest, TheShieldRamsAPlaneAndItsFlashStillEnds) {
    Plane()->ActivateShield();
    const Handle<Object> wave = Send("Basic/EnemyWaveBasic1");
    ASSERT_TRUE(game.RunUntil([&] { return hero.score > 0; }));
    const Handle<Renderer> flash = Scenes::At("ShieldHIT")->Require<Renderer>();
    EXPECT_TRUE(flash->enabled);
    // The wave goes while the flash is lit, so the flash has to end without help from the enemy
    // that caused it.
    wave->Destroy();
    game.Run(0.2f);
    EXPECT_FALSE(flash->enabled);
}

TEST_F(EnemyTest, EverySoManyKillsDropAPowerUpUnlikeTheLastButNotInBossTime) {
    // Returns the name of the power-up dropped by one kill, or an empty string. It looks at the
    // last active root straight after the kill, so nothing else may be spawned in between.
    const auto dropOfNextKill = [&] {
        Kill(SpawnEnemy(Ahead));
        const Handle<Object> last = Scenes::ActiveRoots().back();
        return last->name.starts_with("PowerUp_") ? last->name : "";
    };
    std::string before;
    for (int round = 0; round < 12; ++round) {
        hero.collectableNumber = 2;
        EXPECT_EQ(dropOfNextKill(), "");
        const std::string dropped = dropOfNextKill();
        EXPECT_NE(dropped, "");
        // The exchange hands back the previous round's drop and stores this one. In the first
        // round that is the empty string, which differs from any drop.
        EXPECT_NE(dropped, std::exchange(before, dropped));
    }
    EXPECT_GT(Count("StarHolder"), 24);

    GameManager::Instance()->bossTime = true;
    // This makes the next kill due for a drop. Boss time holds the drop back, yet the count still
    // goes back to 0 and a new number of at least 8 is set.
    hero.collectableNumber = 1;
    EXPECT_EQ(dropOfNextKill(), "");
    EXPECT_EQ(hero.enemiesKilledFromLastCollectable, 0);
    EXPECT_GE(hero.collectableNumber, 8);
}

TEST_F(EnemyTest, GunsShootAtTheHeroOnceSeenAndUntilFarBelow) {
    SpawnEnemy(Ahead, "HasGun = true");
    SpawnEnemy({-6, 10}, "HasGun = true");
    SpawnEnemy({0, 40}, "HasGun = true");
    SpawnEnemy({10, -22.2f}, "HasGun = true");
    game.Run(1.6f);
    EXPECT_EQ(BulletsInFlight(), 0);
    game.Run(0.4f);
    EXPECT_EQ(BulletsInFlight(), 2);
    // Both shots land, 22 each. The other two guns, at y = 40 above the view and at y = -22.2
    // below it, have added none.
    ASSERT_TRUE(game.RunUntil([&] { return hero.healthStart - hero.health == 44; }, 3));
}

TEST_F(EnemyTest, AShotThatNeverComesIntoViewReturnsToThePool) {
    const Handle<EnemyBullet> bullet = Scenes::FindByType<EnemyBullet>();
    bullet->FireStraight = true;
    // Off to the side of the view, and a straight flight does not bring it in. The fields are set
    // by hand in place of a gun.
    bullet->enemyPosition = {20, 10, 0};
    bullet->initialized = true;
    game.Step(2);
    ASSERT_FALSE(bullet->available);
    EXPECT_TRUE(game.RunUntil([&] { return bullet->available; }));
}

TEST_F(EnemyTest, AnIndexLeftOverFromALargerPoolStartsAgain) {
    // The index is static and can outlast the pool it was counted for. Five past the end it falls
    // back to bullet 0, fires that one and ends at 1.
    Enemy::bulletIndex = Scenes::At("EnemyBulletPool")->ChildCount() + 5;
    SpawnEnemy(Ahead, "HasGun = true");
    game.Run(2);
    EXPECT_EQ(BulletsInFlight(), 1);
    EXPECT_EQ(Enemy::bulletIndex, 1);
}

TEST_F(EnemyTest, ProjectilesGrowWithTheStageByName) {
    LevelGenerator::currentStage = 3;
    // All start from a damage of 10 in stage 3. LongBulletJepPack also begins with LongBullet but
    // must get its own 46 and not 55, and a name without a rule, such as Saw, keeps its 10.
    for (const auto& [name, damage] :
         {std::pair{"Rocket", 150}, {"LongBulletJepPack", 46}, {"LongBullet", 55}, {"Saw", 10}}) {
        const auto shot = game.Spawn(fmt::format(R"(return {{ name = "{}", EnemyDamage {{ damage = 10 }} }})", name));
        game.Step();
        EXPECT_EQ(shot->Require<EnemyDamage>()->damage, damage) << name;
    }
}

} // namespace
