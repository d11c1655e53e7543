/*
 * Plays the waves from beginning to end and checks the rules by which a chooser picks, tints and
 * places them. PlayEveryWave sends the waves one after another and hands their enemies to a
 * callback on each check; the tests use it to watch, to shoot or to ram. A wave counts as over
 * when the number of active root objects is back to what it was before the first one and no bullet
 * is in flight. The chooser tests set the static stage, distance and random number first, since
 * its choice follows from those.
 */
#include <set>

#include "EnemyFixture.h"
#include "engine/physics/Collider.h"
#include "engine/render/SpriteRenderer.h"
#include "game/gameplay/enemies/EnemyDamage.h"
#include "game/gameplay/enemies/waves/SetEnemyWave.h"

namespace {

using enum WaveClass;

class WaveTest : public EnemyFixture {
protected:
    // The chooser sits at y = 40, above a view centred on 0, and gets one step to start up before
    // it is used.
    Handle<SetEnemyWave> SpawnChooser() {
        const auto chooser = game.Spawn(R"(return require("enemies").chooser { position = { 0, 40 } })");
        game.Step();
        return chooser->Require<SetEnemyWave>();
    }

    /// Sends every wave in turn, calling `eachFrame` with its enemies, and checks that it leaves nothing behind.
    void PlayEveryWave(const std::function<void(const std::vector<Handle<Enemy>>&, float seconds)>& eachFrame) {
        harness::StartFlight(game);
        Controller()->isShooting = false;
        // The hero is taken out of the way so that waves run their full course. A callback that
        // wants contact has to switch his collider on again.
        Plane()->object->Require<Collider>()->enabled = false;
        GameManager::Instance()->speed = 0.05f; // so that the stage lasts
        game.Run(3);
        // Counted after three seconds of flight, once the start is over. The waves are measured
        // against this number, so other roots must neither come nor go while they play.
        const std::size_t roots = Scenes::ActiveRoots().size();
        for (const harness::Wave& wave : harness::AllWaves()) {
            SCOPED_TRACE(wave.name);
            const auto enemies = harness::SendWave(wave.path)->GetAllInChildren<Enemy>();
            const double start = Time::Now();
            const auto cleared = [&] {
                // Called before the test for the end, so the callback also sees the last check of
                // a wave. The time counts from the moment the wave was sent, and callbacks may
                // rely on a first call at 0.
                eachFrame(enemies, static_cast<float>(Time::Now() - start));
                for (const Handle<Object>& root : Scenes::ActiveRoots()) {
                    // Drops from killed enemies would keep the count up. They are destroyed at
                    // once, so that the count two lines on no longer includes them.
                    if (root->name == "StarHolder" || root->name.starts_with("PowerUp_")) root->DestroyNow();
                }
                // Bullets belong to a pool and do not show among the roots, so they are checked
                // separately.
                return Scenes::ActiveRoots().size() == roots && BulletsInFlight() == 0;
            };
            // A failure here leaves this helper at once, because leftovers would spoil the root
            // count for the waves that follow.
            ASSERT_TRUE(game.RunUntil(cleared, 18)) << Scenes::ActiveRoots().back()->name << " is left";
            EXPECT_EQ(game.TakeErrors(), std::vector<std::string>());
        }
    }
};

TEST_F(WaveTest, EveryWavePlaysOutWithNoEnemyAppearingOrVanishingInView) {
    constexpr Rect reach{-18, -23.5f, 36, 47}; // all that a camera can show, and the half of a plane
    struct Sighting {
        Handle<Enemy> enemy;
        bool inView = false, seen = false;
    };
    std::vector<Sighting> sightings;
    PlayEveryWave([&](const std::vector<Handle<Enemy>>& enemies, float seconds) {
        // A new wave has begun, so the enemies of the last one are forgotten.
        if (seconds == 0) {
            sightings.clear();
            for (const Handle<Enemy>& enemy : enemies) sightings.push_back({enemy});
        }
        for (Sighting& each : sightings) {
            // The enemy has been destroyed. The flags still hold what the previous check saw: it
            // must have been out of view by then and in view at some time before. The exchanges
            // reset both, so a failure is reported once and not on each later check.
            if (!each.enemy) {
                EXPECT_FALSE(std::exchange(each.inView, false)) << "it vanished at " << seconds;
                EXPECT_TRUE(std::exchange(each.seen, true)) << "it never showed itself";
                continue;
            }
            const Object& body = *each.enemy->object;
            // Measured from the camera, which moves up with the flight. An inactive body counts as
            // out of view.
            each.inView = body.IsActive() && reach.Contains(body.Position() - Camera::Main()->object->Position());
            each.seen |= each.inView;
            EXPECT_FALSE(seconds == 0 && each.inView) << "it started in view";
        }
    });
}

TEST_F(WaveTest, EveryWaveClearsAwayWhenItsEnemiesAreShotDownAtAnyMoment) {
    for (const float firstKill : {0.02f, 2.2f}) {
        Open();
        PlayEveryWave([&](const std::vector<Handle<Enemy>>& enemies, float seconds) {
            for (std::size_t i = 0; i < enemies.size(); ++i) {
                // The enemies fall 0.3 s apart: with a first kill at 2.2 s the third is due after
                // 2.8 s. A due enemy that is not active yet is shot at the first check that finds
                // it active.
                const bool due = seconds > firstKill + 0.3f * static_cast<float>(i);
                if (due && enemies[i] && enemies[i]->object->IsActive()) Kill(enemies[i]);
            }
        });
    }
}

TEST_F(WaveTest, EveryWaveClearsAwayWhenTheHeroFliesIntoAllThatItSends) {
    for (const bool shielded : {false, true}) {
        Open();
        Plane()->invincible = true;
        int frame = 0;
        PlayEveryWave([&](const std::vector<Handle<Enemy>>& /*enemies*/, float seconds) {
            // From two seconds on, the hero jumps at every 15th check. The counter stands still
            // before that and carries on from wave to wave.
            if (seconds < 2 || ++frame % 15 != 0) return;
            Controller()->gameActive = false;
            Plane()->object->Require<Collider>()->enabled = true;
            // Set anew at each jump, so that a shield that has ended in the meantime is up again.
            Plane()->shield.active = shielded;
            Plane()->shield.field->SetActive(shielded);
            for (const Handle<EnemyDamage>& shot : Scenes::FindAllByType<EnemyDamage>()) {
                const Handle<Collider> sting = shot->object->Get<Collider>();
                const Vec2 place = shot->object->Position();
                // Targets out of view or without a running collider are passed over. Each match
                // moves him again within the same frame, so he ends up on the last one found.
                if (sting && sting->IsRunning() && Camera::Main()->ViewRect().Contains(place))
                    Plane()->object->SetPosition({place, Plane()->object->Position().z});
            }
        });
    }
}

TEST_F(WaveTest, TheHolderRidesWithTheViewAndSkipsMembersThatAreGone) {
    harness::StartFlight(game);
    const Handle<Object> wave = Send("Basic/EnemyWaveBasic2");
    game.Step();
    // Makes both kinds of gap: two members lose what they carry, and one goes altogether. The
    // holder must get past them and still start the members behind.
    wave->Child(0)->Child(0)->Destroy();
    wave->Child(2)->Child(0)->Destroy();
    wave->Child(1)->Destroy();
    game.Run(2);
    EXPECT_NEAR(wave->Position().y, Scenes::At("Rig/Spawn")->Position().y, 0.2f);
    EXPECT_TRUE(wave->Child(3)->Child(0)->Require<ClipPlayer>()->IsPlaying("Fly"));
    EXPECT_TRUE(game.RunUntil([&] { return !wave; }));
}

TEST(WaveRules, OfferMoreAsTheStageAndTheDistanceGrow) {
    using Ranges = std::vector<WaveRange>;
    // A range holds a class with its first and last wave number, both on offer. As the arguments
    // grow the lower ends rise too, so early waves drop out, and even at 400 the upper ends stop
    // at 24, 22 and 10.
    EXPECT_EQ(WaveRanges(2, 2), (Ranges{{Basic, 1, 5}}));
    EXPECT_EQ(WaveRanges(3, 3), (Ranges{{Basic, 6, 17}, {Intermediate, 1, 5}}));
    EXPECT_EQ(WaveRanges(9, 6), (Ranges{{Basic, 12, 21}, {Intermediate, 1, 13}, {Advanced, 1, 2}}));
    EXPECT_EQ(WaveRanges(11, 7), (Ranges{{Basic, 18, 24}, {Intermediate, 4, 19}, {Advanced, 5, 8}}));
    EXPECT_EQ(WaveRanges(400, 8), (Ranges{{Basic, 19, 24}, {Intermediate, 5, 22}, {Advanced, 6, 10}}));

    EXPECT_EQ(TintFor(2, 19).Name(), "EnemyBlue1");
    EXPECT_EQ(TintFor(3, 17).Name(), "EnemyYelow2");
    // The second argument is 27 in both this and the next case, so it is the step from 6 to 7 that
    // turns yellow into orange.
    EXPECT_EQ(TintFor(6, 27).Name(), "EnemyYelow3");
    EXPECT_EQ(TintFor(7, 27).Name(), "EnemyOrange3");
}

TEST_F(WaveTest, AChooserDrawsEveryNumberOnOfferButNeverTheSameTwice) {
    const Handle<SetEnemyWave> chooser = SpawnChooser();
    std::set<std::string> drawn;
    std::string before;
    for (int draw = 0; draw < 60; ++draw) {
        const std::string path = chooser->SetNameOfEnemy();
        EXPECT_NE(path, std::exchange(before, path));
        drawn.insert(path);
    }
    // Sixty draws make it very unlikely that a number on offer is missed. Five different paths,
    // the greatest ending in 5, match the range from 1 to 5.
    EXPECT_EQ(drawn.size(), 5U);
    EXPECT_EQ(*drawn.rbegin(), "Basic/EnemyWaveBasic5");
}

TEST_F(WaveTest, PastEightPiecesAChooserRepeatsItselfWithATemplateThatExists) {
    const Handle<SetEnemyWave> fresh = SpawnChooser();
    const Handle<SetEnemyWave> used = SpawnChooser();
    // This draw is the one difference between the two choosers. It gives this one the Basic class
    // to stay with, while the fresh one turns to Advanced.
    used->SetNameOfEnemy();
    LevelGenerator::terrainsPassed = 9;
    SetEnemyWave::randomNumber = 23;
    EXPECT_EQ(used->SetNameOfEnemy(), "Basic/EnemyWaveBasic23");
    // Advanced has no wave 23, so the number is brought down to 10, the last one on offer there.
    EXPECT_EQ(fresh->SetNameOfEnemy(), "Advanced/EnemyWaveAdvanced10");
}

TEST_F(WaveTest, PlainPlanesTakeTheTintAndOtherCraftKeepTheirLook) {
    const Handle<SetEnemyWave> chooser = SpawnChooser();
    hero.enemyLevelIndex = 36;
    LevelGenerator::currentStage = 13;
    int tinted = 0;
    for (int draw = 0; draw < 300; ++draw) {
        // Runs through 0 to 8, so that the chooser keeps drawing and does not start to repeat
        // itself.
        LevelGenerator::terrainsPassed = draw % 9;
        chooser->SetEnemyFromPrefab();
        for (const Handle<Enemy>& enemy : chooser->EnemyWave->GetAllInChildren<Enemy>()) {
            const auto spriteOf = [](Handle<Object> part) { return part->Require<SpriteRenderer>()->sprite->name; };
            // The tinted sprite marks a plain plane. Other craft are skipped, and the two checks
            // below make sure that none of them was given the tint by mistake.
            if (spriteOf(enemy->object) != "enemies/raider-orange") continue;
            EXPECT_EQ(spriteOf(enemy->object->At("EnemyHIT")), "enemies/raider-hit");
            EXPECT_EQ(spriteOf(enemy->object->At("Shadow")), "enemies/plane-shadow"); // so it was built as a plane
            ++tinted;
        }
        chooser->EnemyWave->DestroyNow();
    }
    // Without this the test would also pass if no enemy had taken the tint.
    EXPECT_GT(tinted, 500);
}

TEST_F(WaveTest, NoFireballFollowsAnotherDownTheSameLane) {
    for (int round = 0; round < 10; ++round) {
        const Handle<Object> wave = Send("Intermediate/EnemyWaveIntermediate1");
        game.Step();
        for (int i = 1; i < wave->ChildCount(); ++i) {
            // Neighbours in sending order are compared, so a lane may be used again later in the
            // wave. Ten rounds give different draws a chance to show.
            EXPECT_GE(std::abs(wave->Child(i)->Position().x - wave->Child(i - 1)->Position().x), 5);
        }
    }
}

TEST_F(WaveTest, AGroundGroupWakesItsFirstUnitsLeavesWrecksAndRetiresOnceOutOfSight) {
    // Odd spots lie at x = 8 and even ones at -8, with y rising by 3 from 31 to 52. Child 7 is
    // therefore the highest and the last to leave the view.
    const Handle<Object> group = game.Spawn(R"(
        local spots = {}
        for index = 1, 8 do spots[index] = { index % 2 * 16 - 8, 28 + 3 * index } end
        return require("enemies").groundGroup { kind = "land", spots = spots })");
    Scenes::At("Rig/Spawn")->SetActive(true);
    Plane()->invincible = true;
    harness::StartFlight(game);
    Controller()->isShooting = false;
    // The second unit wakes while the fifth still sleeps, so the units do not all wake together.
    ASSERT_TRUE(game.RunUntil([&] { return group->Child(1)->IsActive(); }));
    EXPECT_FALSE(group->Child(4)->IsActive());

    game.Run(3);
    Kill(group->Child(0)->GetInChildren<Enemy>());
    game.Run(2);
    EXPECT_TRUE(group->Child(0)->At("AnimationHolder/Wreck")->Require<Renderer>()->IsVisible());

    ASSERT_TRUE(game.RunUntil([&] { return !group->IsActive(); }, 20));
    // The group retires as a whole, and not before its last unit is more than 2 below the lower
    // edge of the view.
    EXPECT_LT(group->Child(7)->Position().y, Camera::Main()->ViewRect().y - 2);
}

} // namespace
