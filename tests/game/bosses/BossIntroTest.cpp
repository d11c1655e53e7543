/*
 * Plays boss introductions in real stages and checks what the banner, the typed dialogue, the
 * boss's entry and the named clip events do. Most tests let the harness bring the game to the
 * introduction, then poll the scene with a time limit until a text or the boss appears. The
 * dialogue keeps its choice of lines and its flags in static members of DialogBoss and
 * DialogQuillo, so the tests read the choice from there and set the flags directly.
 */
#include "game/audio/SoundManager.h"
#include "game/bosses/BossStars.h"
#include "game/bosses/BossTest.h"
#include "game/bosses/intro/DialogBoss.h"
#include "game/bosses/intro/DialogQuillo.h"
#include "game/bosses/intro/Lines.h"
#include "harness/Widgets.h"

namespace {

using harness::TextOf;
using BossIntroTest = BossTest;

TEST_F(BossIntroTest, TheBannerAndBothLinesComeBeforeTheBoss) {
    boss = harness::ReachBossIntro(game, 4, 2);
    game.Run(1);
    EXPECT_TRUE(Shows("BossTime/AnimationHolder/Banner"));
    EXPECT_EQ(TextOf("BossNameText"), "Spitspaz");

    // The two arrays run in parallel: versionDialog picks a taunt and the answer at the same
    // index, so version 2 pairs "Spitspaz hurt quillo!" with "Hohoho, Spitspaz...". Prefixes are
    // enough, because the lines are typed letter by letter and may still be growing when they are
    // read.
    const std::array taunts{"Spitspaz: Galdrim, we finally meet!", "Spitspaz: Grrrrr, you really",
                            "Spitspaz: Spitspaz hurt quillo!"};
    const std::array answers{"Galdrim: You cannot scare me", "Galdrim: I will digitally",
                             "Galdrim: Hohoho, Spitspaz..."};
    ASSERT_TRUE(game.RunUntil([] { return Shows("QuilloMessageText"); }, 15));
    EXPECT_TRUE(TextOf("BossMessageText").starts_with(taunts[DialogBoss::versionDialog]));
    EXPECT_FALSE(boss->object->IsActive());

    ASSERT_TRUE(game.RunUntil([&] { return boss->object->IsActive(); }));
    EXPECT_TRUE(TextOf("QuilloMessageText").starts_with(answers[DialogBoss::versionDialog]));
    // The texts and the health bar are checked one frame after the boss becomes active, not in the
    // same frame.
    game.Step();
    EXPECT_FALSE(Shows("BossMessageText") || Shows("QuilloMessageText"));
    EXPECT_TRUE(Shows("BossHealthBar"));
}

TEST_F(BossIntroTest, HoldingTheScreenTypesFiveTimesAsFast) {
    harness::ReachBossIntro(game, 7, 3);
    game.Release();
    // Counting from one letter count to another leaves out the wait before typing starts.
    // Unpressed, letters 1 to 21 take 1 second, or 20 a second; pressed, letters 21 to 61 take 0.4
    // seconds, or 100 a second.
    const auto typed = [](std::size_t letters) {
        return [letters] { return TextOf("BossMessageText").size() >= letters; };
    };
    ASSERT_TRUE(game.RunUntil(typed(1)));
    EXPECT_NEAR(TimeUntil(typed(21)), 1, 0.04);
    game.Press({360, 640});
    EXPECT_NEAR(TimeUntil(typed(61)), 0.4, 0.06);

    // The screen is still pressed here, so dialogPressed has to be cleared by the end of the
    // introduction and not by a release.
    ASSERT_TRUE(game.RunUntil([] { return !HeroController::Instance()->bossTimePart; }));
    EXPECT_FALSE(DialogQuillo::dialogPressed);
    EXPECT_TRUE(HeroController::Instance()->gameActive && HeroController::Instance()->isShooting);
}

TEST_F(BossIntroTest, ALateStageDrawsOneOfTheNineWithHisOwnLine) {
    Meet(11, 3);
    const std::string name = TextOf("BossNameText");
    // The boss is drawn at random, so the name is compared with the entry for the number drawn.
    EXPECT_EQ(name, Lines::BossName(DialogBoss::randomNumber));
    EXPECT_TRUE(TextOf("BossMessageText").starts_with(name + ": "));
    EXPECT_TRUE(TextOf("QuilloMessageText").starts_with("Galdrim: Less talking, more fighting!"));
}

TEST_F(BossIntroTest, TheTutorialsFlagsHoldBackTheAnswerAndTheBossEachOnItsOwn) {
    for (const auto& [speaks, summons] : {std::pair{false, false}, {false, true}, {true, false}, {true, true}}) {
        SCOPED_TRACE(fmt::format("speaks {}, summons {}", speaks, summons));
        boss = harness::ReachBossIntro(game, Plane, 1);
        DialogQuillo::quilloCanSpeak = speaks;
        DialogQuillo::noTutorial = summons;
        // Where a flag is false, RunUntil has to use up its whole limit and return false, which
        // shows that the answer or the boss stays away. The health bar is expected in all four
        // cases.
        EXPECT_EQ(game.RunUntil([] { return Shows("QuilloMessageText"); }, 10), speaks);
        EXPECT_EQ(game.RunUntil([&] { return boss->object->IsActive(); }, 8), summons);
        EXPECT_TRUE(Shows("BossHealthBar"));
    }
}

TEST_F(BossIntroTest, ARunningBurstOfStarsMovesToTheLatestWreck) {
    harness::ReachBossIntro(game, Plane, 1);
    const Vec3 here = HeroController::Instance()->object->Position() + Vec3(0, 100, 0);
    // Counts the stars within 6 units of a centre in x and y. The two centres are 20 apart, so no
    // star is counted twice.
    const auto starsAround = [](Vec3 center) {
        return std::ranges::count_if(Scenes::ActiveRoots(), [&](const Handle<Object>& each) {
            const Vec2 offset = glm::abs(each->Position() - center);
            return each->name == "StarHolder" && offset.x <= 6 && offset.y <= 6;
        });
    };
    BossStars::Instance()->spawnPosition = here;
    BossStars::Instance()->GenerateCoins(10, 11);
    game.Run(0.35f);
    // The burst reads spawnPosition as it goes: four of its ten stars are out by now, and the
    // other six appear at the new place.
    BossStars::Instance()->spawnPosition = here + Vec3(20, 0, 0);
    game.Run(1);
    EXPECT_EQ(starsAround(here), 4);
    EXPECT_EQ(starsAround(here + Vec3(20, 0, 0)), 6);
}

TEST_F(BossIntroTest, AStageLeftInMidDialogueDoesNotHurryTheNextOne) {
    harness::ReachBossIntro(game, Plane, 1);
    game.Release();
    game.Press({360, 640});
    // Makes sure the press has set the flag, or the check after the change of stage would prove
    // nothing. The flag is static, so it would otherwise outlive the stage.
    ASSERT_TRUE(DialogQuillo::dialogPressed);
    game.Open("Woods");
    game.Step();
    EXPECT_FALSE(DialogQuillo::dialogPressed);
}

TEST_F(BossIntroTest, AClipCanCallTheBossWithoutTheDialogue) {
    boss = harness::ReachBossIntro(game, Plane, 1);
    // With this flag off the dialogue does not bring in the boss, so armed parts can come only
    // from the clip's event.
    DialogQuillo::noTutorial = false;
    game.Spawn(R"(return { name = "Intro", StartBossDialogAnimEvent {}, ClipPlayer { autoplay = true,
        clips = { Call = { events = { { 0.1, "StartConversationBetweenBossAndQuillo" } } } } } })");
    EXPECT_TRUE(game.RunUntil([&] { return !harness::ArmedParts(*boss).empty(); }, 10));
}

TEST_F(BossIntroTest, AClipCanStillThePlanesEnginesButNoOtherBosses) {
    for (const auto& [stage, stills] : {std::pair{Plane, true}, {Ship, false}}) {
        SCOPED_TRACE(stage);
        Meet(stage, 1);
        const Handle<SoundManager> sounds = SoundManager::Instance();
        // Started by hand, so that the sound is known to be running before the event. The ship
        // must accept the event too, but leave the sound alone.
        sounds->Play_BossPlaneMovement();
        ASSERT_TRUE(boss->object->Child(0)->Send("StopPlaneMovementSound"));
        EXPECT_NE(sounds->bossPlaneMovement->IsPlaying(), stills);
        sounds->Stop_BossPlaneMovement();
    }
}

TEST_F(BossIntroTest, AClipCanDropAWholeBurstOfStarsAtOnce) {
    game.Open("Woods");
    for (const auto& [wreck, least, most] :
         {std::tuple{"Turret", 5, 9}, {"Laser", 10, 14}, {"TankMainGun", 12, 16}, {"Boss", 25, 29}}) {
        const int before = Count("StarHolder");
        BossStars::Instance()->object->Send(fmt::format("GenerateCoinsOn{}Destroyed", wreck));
        // No frame runs between the two counts, so the whole burst has to appear inside the call.
        // Taking the difference leaves out stars from the earlier wrecks.
        const int dropped = Count("StarHolder") - before;
        EXPECT_TRUE(dropped >= least && dropped <= most) << wreck << ": " << dropped;
    }
}

} // namespace
