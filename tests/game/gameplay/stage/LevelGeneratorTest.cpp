/*
 * Checks how a stage is put together and left again: its boss and sky, the chain of terrain
 * pieces, the bridge before the boss, the scrolling, the clear and the change of scene. Most tests
 * open a stage, overwrite the generator's or the pieces' settings, then call one generator step
 * directly or move the view past pieces with PassPiece. Much of the state is static and outlives a
 * scene, so it is set before opening a stage and checked for its reset after a change.
 */
#include <set>

#include "engine/animation/ClipPlayer.h"
#include "game/progress/HeroRecords.h"
#include "game/progress/MaxStage.h"
#include "support/FlightTest.h"

namespace {

class LevelGeneratorTest : public FlightTest {
protected:
    static Handle<LevelGenerator> Generator() { return LevelGenerator::Instance(); }

    /// The pieces that are in the chain, first to last.
    static std::vector<Handle<MoveBg>> Chain() {
        auto pieces = Scenes::FindAllByType<MoveBg>();
        // Pieces still marked available are waiting to be placed and are not part of the chain.
        std::erase_if(pieces, [](const Handle<MoveBg>& piece) { return piece->isAvailable; });
        std::ranges::sort(pieces, {}, [](const Handle<MoveBg>& piece) { return piece->object->Position().y; });
        return pieces;
    }

    /// Moves the view to just past the end of the chain's first piece.
    void PassPiece() {
        const float end = Chain().front()->object->At("EndPos")->Position().y;
        // The distance is measured from the lower edge of the view: with the piece ending at 20
        // and the edge at 5, everything moves 15.01. The small extra puts the piece truly out of
        // sight.
        GameManager::Instance()->object->Translate({0, end - Camera::Main()->ViewRect().y + 0.01f, 0});
        game.Step();
    }
};

TEST_F(LevelGeneratorTest, TheStageNumberPicksTheSkyAndTheBossAndEachKindOfBossGrowsToLevelThree) {
    // The kinds take turns and the level rises every three stages. Stage 10 comes round to the
    // plane again but stays at level 3.
    constexpr std::array bosses{"BossPlaneHOLDER1", "BossShipHOLDER1", "BossTankHOLDER1",  "BossPlaneHOLDER2",
                                "BossShipHOLDER2",  "BossTankHOLDER2", "BossPlaneHOLDER3", "BossShipHOLDER3",
                                "BossTankHOLDER3",  "BossPlaneHOLDER3"};
    for (int stage = 1; stage <= std::ssize(bosses); ++stage) {
        LevelGenerator::currentStage = stage;
        game.Open("Woods");
        const Handle<Object> boss = Generator()->currentBoss;
        EXPECT_EQ(boss->name, bosses.at(stage - 1));
        EXPECT_FALSE(boss->IsActive());
        EXPECT_EQ(Scenes::At("Parralax Background 1")->IsActive(), stage % 2 == 1);
        EXPECT_EQ(Scenes::At("Parralax Background 2")->IsActive(), stage % 2 == 0);
    }
}

TEST_F(LevelGeneratorTest, TheChainVariesAndEachPieceFitsTheOneBefore) {
    std::set<std::string> chains;
    for (int flight = 0; flight < 5; ++flight) {
        Open();
        const auto chain = Chain();
        ASSERT_EQ(chain.size(), 8U);
        std::string names;
        // Starts at the second piece because each one is compared with the piece before it. The
        // names collected therefore leave out the first.
        for (std::size_t i = 1; i < chain.size(); ++i) {
            EXPECT_TRUE(chain[i]->CanFollow(*chain[i - 1]));
            EXPECT_FALSE(chain[i]->notAvailableUntilBoss);
            // Exact equality: a piece begins right where the one before it ends, with neither gap
            // nor overlap.
            EXPECT_EQ(chain[i]->object->Position(), chain[i - 1]->object->At("SnapObject")->Position());
            names += chain[i]->object->name;
        }
        chains.insert(names);
    }
    // The set drops repeats, so five entries mean that no two flights had the same chain.
    EXPECT_EQ(chains.size(), 5U);
}

TEST_F(LevelGeneratorTest, WithNoPieceFreeTheChainGrowsByCopiesOfThoseThatTheStageAllows) {
    Open();
    for (const Handle<MoveBg>& piece : Scenes::FindAllByType<MoveBg>()) {
        // Every piece may now follow only ground of type 3, and all but one ask for stage 2, which
        // leaves TerrainPreset3 as the only candidate.
        piece->availableTerrainTypes = {3};
        if (piece->object->name != "TerrainPreset3") piece->minimumStage = 2;
    }
    Generator()->RepositionTerrain();

    const auto chain = Chain();
    // The 8 pieces from the opening plus 7 new ones.
    ASSERT_EQ(chain.size(), 15U);
    for (const Handle<MoveBg>& copy : std::span(chain).last(7)) {
        EXPECT_EQ(copy->object->name, "TerrainPreset3");
        EXPECT_FALSE(copy->object->Parent());
    }
}

TEST_F(LevelGeneratorTest, ABridgeIsLaidOnlyInTheWoodsAndOnlyWhereTheGroundChanges) {
    using enum MoveBg::stage;
    struct Case {
        MoveBg::stage look;
        int endType, bossType;
        std::string bridge;
    };
    // In the woods, ends of type 3 or 5 need a bridge to reach 2, and ends of type 1 or 4 need the
    // other one to reach 0. From 3 to 0 or from 4 to 2 the ground already fits. The dark woods
    // have a bridge only from 3 to 2, and the ice has none even there.
    for (const auto& [look, endType, bossType, bridge] : {
             Case{woods, 3, 2, "TerrainBossBridge"},
             Case{woods, 5, 2, "TerrainBossBridge"},
             Case{woods, 1, 0, "TerrainBossBridge2"},
             Case{woods, 4, 0, "TerrainBossBridge2"},
             Case{woods, 3, 0, ""},
             Case{woods, 4, 2, ""},
             Case{woods, 3, -1, ""},
             Case{darkWoods, 3, 2, "TerrainBossBridge"},
             Case{darkWoods, 5, 2, ""},
             Case{darkWoods, 1, 0, ""},
             Case{ice, 3, 2, ""},
         }) {
        SCOPED_TRACE(fmt::format("look {}, from {} to {}", static_cast<int>(look), endType, bossType));
        Open();
        // The end of the chain and the boss's ground are set by hand, so that the result depends
        // only on the row and not on the random chain.
        Chain().back()->TerrainType = endType;
        Generator()->currentBossAvailableTerrainType = bossType;
        Generator()->RepositionTerrainForBoss(look);
        // More than 8 pieces means that one was added, and it must be the last.
        EXPECT_EQ(Chain().size() > 8 ? Chain().back()->object->name : "", bridge);
        EXPECT_EQ(MoveBg::hasBridge, !bridge.empty());
    }
}

TEST_F(LevelGeneratorTest, BossTimeBeginsAtSixPiecesAndTheBossComesAtEightOrWhenTheBridgeHasPassed) {
    // The chain ends on type 3, so a boss on type 2 needs a bridge, and that extra piece puts him
    // off from 8 to 9.
    for (const auto& [bossType, summonedAt] : {std::pair{0, 8}, {2, 9}, {LevelGenerator::AnyTerrainType, 8}}) {
        Open();
        Chain().back()->TerrainType = 3;
        Generator()->currentBossAvailableTerrainType = bossType;
        for (int passed = 1; passed <= 11; ++passed) {
            SCOPED_TRACE(fmt::format("boss type {}, {} passed", bossType, passed));
            // Cleared before each piece, so that a true value afterwards belongs to this piece. It
            // also shows that the boss is not summoned twice.
            Controller()->bossTimePart = false;
            PassPiece();
            EXPECT_EQ(LevelGenerator::terrainsPassed, passed);
            EXPECT_EQ(GameManager::Instance()->bossTime, passed >= 6);
            EXPECT_EQ(Controller()->bossTimePart, passed == summonedAt);
        }
    }
}

TEST_F(LevelGeneratorTest, TheWorldScrollsInScaledTimeOnceTheFlightHasBegun) {
    const auto scrolledInASecond = [this] {
        const float from = Camera::Main()->ViewRect().y;
        game.Run(1);
        return Camera::Main()->ViewRect().y - from;
    };
    Open();
    EXPECT_EQ(scrolledInASecond(), 0);
    harness::StartFlight(game);
    EXPECT_NEAR(scrolledInASecond(), 4, 0.01);
    game.Release();
    // Slow motion runs at a tenth, so 4 units a second become 0.4.
    EXPECT_NEAR(scrolledInASecond(), 0.4, 0.01);

    Generator()->SummonBoss(); // ends the slow motion a moment later, wherever the finger is
    EXPECT_TRUE(PlaneManager::pressedAndHold);
    EXPECT_EQ(Time::Scale(), HeroController::SlowTimeScale);
    game.Run(0.5f);
    EXPECT_NEAR(scrolledInASecond(), 4, 0.01);
}

TEST_F(LevelGeneratorTest, AClearRaisesTheStageOnceAndSavesANewCheckpointAndTheHerosRecord) {
    MaxStage::Write(5);
    Open(7);
    hero.stars = 120;
    hero.teslaWeaponNumber = 3;
    Generator()->StageClear();
    EXPECT_EQ(hero.score, 1600);
    EXPECT_TRUE(Scenes::At("CheckpointHolder")->IsActiveSelf());
    EXPECT_TRUE(Scenes::At("StageClearHolder/AnimationHolder")->Require<ClipPlayer>()->IsPlaying());

    Generator()->StageClear();
    EXPECT_EQ(LevelGenerator::currentStage, 8);
    // A second clear adds its 1600 points again but does not raise the stage any further.
    EXPECT_EQ(hero.score, 3200);

    game.Step();
    game.Crash();
    EXPECT_EQ(LevelGenerator::GetCurrentMaxStage(), 8);
    // Fields left out of the expected record keep their defaults, so nothing else may have been
    // stored.
    EXPECT_EQ(HeroStateRecord::Read(), (HeroStateRecord{.stars = 120, .tesla = 3}));
}

TEST_F(LevelGeneratorTest, AClearBelowTheHighestStageIsNoCheckpoint) {
    MaxStage::Write(4);
    Open(3);
    // Clearing stage 3 leads to stage 4, which is no higher than the one already saved.
    Generator()->StageClear();
    EXPECT_FALSE(Scenes::At("CheckpointHolder")->IsActiveSelf());
    EXPECT_EQ(MaxStage::Read(), 4);
}

TEST_F(LevelGeneratorTest, EveryOtherLookIsFlownBeforeOneComesBack) {
    const auto nextSixScenes = [this] {
        std::set<int> seen;
        for (int i = 0; i < 6; ++i) {
            const Handle<LevelGenerator> leaving = Generator();
            // Leftovers of a finished stage, set so that the change of scene has something to
            // reset.
            LevelGenerator::terrainsPassed = 11;
            MoveBg::hasBridge = true;
            leaving->DestroyTerrains();
            game.Run(3.9f);
            // The old generator must last at least 3.9 s, and the new scene has to be in place by
            // 4.2 s.
            EXPECT_TRUE(leaving);
            game.Run(0.3f);
            EXPECT_EQ(LevelGenerator::terrainsPassed, 0);
            EXPECT_FALSE(MoveBg::hasBridge);
            seen.insert(Scenes::ActiveIndex());
        }
        return seen;
    };
    Open();
    // Six changes gave six different scenes, so none came back early.
    EXPECT_EQ(nextSixScenes(), (std::set{2, 3, 4, 5, 6, 7}));

    // The second round starts from wherever the first one ended, so that scene is the one left
    // out.
    std::set others{1, 2, 3, 4, 5, 6, 7};
    others.erase(Scenes::ActiveIndex());
    EXPECT_EQ(nextSixScenes(), others);
}

} // namespace
