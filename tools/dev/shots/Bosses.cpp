/*
 * Stages pictures of the boss fights and appends them to the shot list as a name plus a function
 * that drives a fresh scene to the wanted moment. The stage number picks both the scene and the
 * boss level, and Meet turns it into a running encounter. The fight shots then shoot away parts or
 * waves through the harness and let the game run on, so that the last state reached is the one to
 * picture.
 */
#include <array>

#include "Shots.h"
#include "game/gameplay/hero/HeroController.h"
#include "harness/BossFight.h"

namespace {

using namespace harness;

struct Encounter {
    std::string_view kind;
    std::string_view scene;
    float weaponShows; ///< seconds into the last wave
};

// Indexed by stage - 1, so the order of the rows decides which stage meets which boss. Kind and
// level together name the shots, and each kind comes once in every three rows to keep those names
// distinct.
constexpr std::array<Encounter, 9> Encounters{{
    {"plane", "Woods", 3.2f},
    {"ship", "Sea", 3.2f},
    {"tank", "Wasteland", 3.2f},
    {"plane", "Ice", 2.3f},
    {"ship", "Jungle", 3},
    {"tank", "Lava", 2.75f},
    {"plane", "Sea", 2.6f},
    {"ship", "Ice", 3},
    {"tank", "DarkWoods", 2.6f},
}};

int LevelAt(int stage) {
    // Integer division groups the stages in threes: 1 to 3 give level 1, 4 to 6 give 2, 7 to 9
    // give 3. Stage 10 would give 4 and is held at 3.
    return std::min(3, (stage + 2) / 3);
}

Handle<BossBody> Meet(Game& game, int stage) {
    // The scene wraps round after the last row, so stage 10 is met in the scene of stage 1, at
    // level 3.
    const auto boss =
        MeetBoss(game, stage, LevelAt(stage), std::string(Encounters[(stage - 1) % Encounters.size()].scene));
    game.MoveTo({440, 110});
    return boss;
}

/// Parts that all die in one moment leave far more stars than a real fight does.
void RunWithFewStars(Game& game, float seconds) {
    game.Run(seconds);
    int seen = 0;
    for (const Handle<Object>& each : Scenes::ActiveRoots()) {
        // The counter moves only for star holders, because the name is tested first. Every twelfth
        // one stays: of 30 holders, numbers 12 and 24 remain, and of fewer than 12 none do.
        // Thinning after the run also catches the stars dropped during it.
        if (each->name == "StarHolder" && ++seen % 12 != 0) each->SetActive(false);
    }
}

void AddEncounter(dev::Shots& shots, int stage) {
    // There is no wrap here, so the stage must lie between 1 and the number of rows.
    const Encounter& encounter = Encounters[stage - 1];
    const std::string name = fmt::format("boss-{}-{}", encounter.kind, LevelAt(stage));
    shots.push_back({name + "-whole", [stage](Game& game) {
                         Meet(game, stage);
                         game.Run(2.9f);
                     }});
    shots.push_back({name + "-half-wrecked", [stage](Game& game) {
                         const Handle<BossBody> boss = Meet(game, stage);
                         ShootDownWave(game, *boss);
                         for (const Handle<BossPart>& part : ArmedParts(*boss)) {
                             // Damage equal to the remaining health finishes the right-hand parts,
                             // while the other armed parts are left as they are.
                             if (part->object->name.ends_with("Right")) part->TakeDamage(part->health);
                         }
                         HeroController::Instance()->isShooting = true;
                         RunWithFewStars(game, 4);
                     }});
    // Holding a reference is sound because the table has static storage and outlives the stored
    // function.
    shots.push_back({name + "-firing", [stage, &encounter](Game& game) {
                         ReachMainGun(game, *Meet(game, stage));
                         RunWithFewStars(game, encounter.weaponShows);
                     }});
}

void AddMoment(dev::Shots& shots, std::string name, int stage, float seconds) {
    shots.push_back({std::move(name), [stage, seconds](Game& game) {
                         ReachBossIntro(game, stage, LevelAt(stage));
                         game.Run(seconds);
                     }});
}

// The seconds count from the moment the main gun's wave is shot down, not from the start of the
// fight.
void AddEnding(dev::Shots& shots, std::string name, int stage, float seconds) {
    shots.push_back({std::move(name), [stage, seconds](Game& game) {
                         const Handle<BossBody> boss = Meet(game, stage);
                         ReachMainGun(game, *boss);
                         game.Run(2);
                         ShootDownWave(game, *boss);
                         RunWithFewStars(game, seconds);
                     }});
}

const dev::ShotSet bosses([](dev::Shots& shots) {
    for (int stage = 1; stage <= std::ssize(Encounters); ++stage) AddEncounter(shots, stage);
    // Stages past the table show the first three scenes again at the top level.
    for (int stage = 10; stage <= 12; ++stage) {
        shots.push_back({fmt::format("boss-repainted-{}", stage), [stage](Game& game) { Meet(game, stage); }});
    }
    AddMoment(shots, "boss-intro-banner", 1, 1.2f);
    AddMoment(shots, "boss-intro-taunt", 1, 6.2f);
    AddMoment(shots, "boss-intro-answer", 10, 11.8f);
    AddEnding(shots, "boss-end-plane", 1, 2.2f);
    AddEnding(shots, "boss-end-ship", 2, 1.5f);
    AddEnding(shots, "boss-end-tank", 3, 1.5f);
    AddEnding(shots, "boss-end-stage-clear", 1, 11.3f);
});

} // namespace
