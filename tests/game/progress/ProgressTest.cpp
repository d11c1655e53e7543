/*
 * Checks what the progress managers and records keep in the store and how they read back values
 * that are missing, damaged or out of range. Tests of the managers write raw keys before Launch
 * where the starting values matter, because the managers take them up when spawned. The stage and
 * hero records are used without managers, through their own reads and writes. Relaunch and Crash
 * show what really reached the store.
 */
#include "engine/ui/Text.h"
#include "game/progress/Amounts.h"
#include "game/progress/CurrencyManager.h"
#include "game/progress/HeroRecords.h"
#include "game/progress/HighScoreManager.h"
#include "game/progress/MaxStage.h"
#include "game/progress/SkillManager.h"
#include "game/progress/UpgradesManager.h"
#include "support/GameTest.h"

namespace {

class ProgressTest : public GameTest {
protected:
    void Launch() { game.Spawn(R"(return require("managers").all())"); }
    static Handle<CurrencyManager> Wallet() { return CurrencyManager::Instance(); }
    static Handle<UpgradesManager> Upgrades() { return UpgradesManager::Instance(); }
};

TEST_F(ProgressTest, BalancesAndHighScoreSurviveACrash) {
    Launch();
    Wallet()->AddCoin(700);
    Wallet()->SetDiamond(30);
    HighScoreManager::Instance()->SetHighScore(9000);
    // One frame is all the time the balances get to be stored before the crash.
    game.Step();
    game.Crash();
    Launch();
    EXPECT_EQ(Wallet()->Coin(), 700);
    EXPECT_EQ(Wallet()->Diamond(), 30);
    EXPECT_EQ(HighScoreManager::Instance()->HighScore(), 9000);
}

TEST_F(ProgressTest, BalancesNeitherOverflowNorGoBelowZero) {
    Store::SetInt("CURRENT_COIN", MaxAmount - 5);
    Store::SetInt("CURRENT_DIAMOND", -40);
    Launch();
    EXPECT_EQ(Wallet()->Diamond(), 0);
    Wallet()->AddCoin(100);
    EXPECT_EQ(Wallet()->Coin(), MaxAmount);
    // The lowest int has no positive counterpart, so subtracting it by negating it would overflow.
    // The result has to stop at the ceiling.
    Wallet()->SubDiamond(std::numeric_limits<int>::min());
    EXPECT_EQ(Wallet()->Diamond(), MaxAmount);
    Wallet()->SetCoin(-5);
    // The default of -1 tells a stored zero from a key that was never written.
    EXPECT_EQ(Store::GetInt("CURRENT_COIN", -1), 0);
}

TEST_F(ProgressTest, ALabelCountsToTheBalanceInRealTimeWhileItIsEnabled) {
    Launch();
    const auto label = game.Spawn(R"(return { name = "Coins", Text {}, CoinText {} })")->Require<Text>();
    Time::SetScale(0);
    Wallet()->SetCoin(1000);
    game.Run(0.5f);
    // The count takes about a second, so half of it shows near 500. The tolerance is a little over
    // two frames of counting.
    EXPECT_NEAR(std::stoi(label->text), 500, 40);

    Wallet()->SetCoin(2000);
    EXPECT_EQ(label->text, "1000") << "a new count starts from the old balance";
    game.Run(1.1f);
    EXPECT_EQ(label->text, "2000");

    label->object->SetActive(false);
    Wallet()->SetCoin(7);
    game.Run(1.1f);
    // A disabled label misses the change, then jumps to the balance without counting once it is
    // enabled.
    EXPECT_EQ(label->text, "2000");
    label->object->SetActive(true);
    EXPECT_EQ(label->text, "7");
}

TEST_F(ProgressTest, StoredLevelsAndBulletsOutOfRangeReadAsValidOnes) {
    Store::SetInt("UPGRADE_0", -3);
    Store::SetInt("UPGRADE_1", 99);
    Store::SetString("UPGRADE_2", "many");
    Store::SetInt("UPGRADE_6", 4);
    Store::SetInt("SELECTED_BULLET", 30);
    Launch();
    EXPECT_EQ(Upgrades()->GetValueById(0), 0);
    EXPECT_EQ(Upgrades()->GetValueById(1), 2000);
    EXPECT_EQ(Upgrades()->GetLevelById(2), 0);
    EXPECT_EQ(Upgrades()->GetLevelById(6), 4);
    EXPECT_EQ(Upgrades()->GetValueById(42), -1);
    EXPECT_EQ(Upgrades()->SelectedBullet, 2);
    EXPECT_TRUE(game.Logged("\"UPGRADE_1\" is out of range"));
}

TEST_F(ProgressTest, UsesAreSoldOnlyForCoinsThatAreThere) {
    Launch();
    const UpgradeDefinition& bomb = *Upgrades()->GetDefById(9);
    Wallet()->SetCoin(2 * bomb.PricePerItem);
    // There are coins for two uses. Three cost too much, and the total for MaxAmount must not wrap
    // round into something affordable. Two empty the wallet, so the last one is refused as well.
    for (const int amount : {3, MaxAmount, 2, 1}) SkillManager::Instance()->BuySkill(bomb, amount);
    EXPECT_EQ(Wallet()->Coin(), 0);
    EXPECT_FALSE(SkillManager::IsUnlocked(bomb));
    Upgrades()->Upgrade(bomb, 1);
    EXPECT_TRUE(SkillManager::IsUnlocked(bomb));

    game.Relaunch();
    Launch();
    // The definition is looked up again because `bomb` belongs to the manager of the earlier
    // launch.
    EXPECT_EQ(SkillManager::Instance()->GetRemainUseOf(*Upgrades()->GetDefById(9)), 2);
}

TEST_F(ProgressTest, TheHighestStageIsTrustedOnlyWhenItsCopiesAgree) {
    EXPECT_EQ(MaxStage::Read(), 1);
    MaxStage::Write(12);
    EXPECT_EQ(MaxStage::Read(), 12);
    // Only one copy changes here, so the read falls back to stage 1 and takes neither 12 nor 13.
    Store::SetInt("MaxStage", 13);
    EXPECT_EQ(MaxStage::Read(), 1);
    MaxStage::Write(2'000'000'000);
    EXPECT_EQ(MaxStage::Read(), MaxStage::Limit);
}

TEST_F(ProgressTest, TheHeroRecordsCountOnlyWhenTheLevelsAreStored) {
    const HeroRecords saved{{1250, MaxAmount, 1, 2, 3, 4}, {10, 9, 8, 7, 6, 5, 4, 3, 2, 1, 0, 10}};
    saved.state.Write();
    EXPECT_EQ(HeroRecords::Read({}).state, HeroStateRecord());
    // The read found no levels and stored the defaults, so the state has to be written once more
    // below.
    EXPECT_TRUE(HeroRecords::AreStored());

    saved.state.Write();
    saved.levels.Write();
    EXPECT_EQ(HeroRecords::Read({}).state, saved.state);
    EXPECT_EQ(HeroRecords::Read({}).levels, saved.levels);
    EXPECT_FALSE(Store::GetString(HeroStateRecord::Key).starts_with("1250#"));
}

TEST_F(ProgressTest, ADamagedRecordKeepsItsSoundFields) {
    HeroStateRecord{1250, 7, 1, 2, 3, 4}.Write();
    const std::string text = Store::GetString(HeroStateRecord::Key);
    // The first field is not stored as a plain number, so a genuine one is kept and only the
    // fields after it are damaged. The fields cut off the end read as defaults too.
    Store::SetString(HeroStateRecord::Key, text.substr(0, text.find('#')) + "#x#-99999");
    EXPECT_EQ(HeroStateRecord::Read(), HeroStateRecord{.stars = 1250});

    Store::SetString(UpgradeLevelsRecord::Key, "500##99999999999999999999");
    EXPECT_EQ(UpgradeLevelsRecord::Read(), UpgradeLevelsRecord{.health = 10});
    EXPECT_TRUE(game.Logged("bad field"));
}

} // namespace
