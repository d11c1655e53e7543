/*
 * Adds a fly command in which an autopilot plays the game, through stages or a first launch, and
 * prints how it went. FlyUntil steers and keeps asking a test whether to stop. Notes are taken in
 * that test: FlyStages passes one that updates a Logbook, FlyTutorial one that lists the scenes
 * passed. The Logbook compares the game's state with that of the frame before to report hits,
 * deaths and cleared stages, while its Pace times lulls and bosses. Errors are gathered after the
 * flight and, with the goal, decide success.
 */
#include <filesystem>
#include <fstream>

#include <fmt/ranges.h>

#include "Command.h"
#include "Errors.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "game/bosses/BossBody.h"
#include "game/gameplay/enemies/EnemyBase.h"
#include "game/gameplay/enemies/waves/WaveChooser.h"
#include "game/gameplay/hero/HeroController.h"
#include "game/gameplay/hero/QuilloPlane.h"
#include "game/gameplay/stage/LevelGenerator.h"
#include "game/gameplay/stage/WorldScroller.h"
#include "game/menus/map/StageEntry.h"
#include "game/progress/CurrencyManager.h"
#include "game/progress/MaxStage.h"
#include "harness/Autopilot.h"
#include "harness/BossFight.h"
#include "harness/Flight.h"
#include "harness/Menus.h"
#include "harness/Widgets.h"

namespace {

constexpr float SecondsPerStage = 600;    // at most
constexpr float SecondsForTutorial = 180; // at most, with the comic
constexpr int FramesPerShot = 180;
constexpr int FramesPerLook = 15;

struct Request {
    int seed = 1;
    int stages = 1;
    int fromStage = 1;
    int level = 0;
    bool heal = false;
    bool oneLife = false;
    bool tutorial = false;
    bool hits = false;
    std::string shotsFolder;
    std::string recording; ///< a WAV file
    harness::Senses senses;
};

/// How a stage's time is spent.
struct Pace {
    void Note();

    float bossSeconds = 0; ///< from its first armed part to its death
    // Seconds of the present lull, up to the latest look.
    float lull = 0;
    float longestLull = 0; ///< seconds with no enemy in view, up to the boss's call
    int lullPiece = 0;     ///< the terrain piece in which it ended
};

void Pace::Note() {
    // The scenes are searched once in 15 frames, and no time is counted while the world cannot
    // move.
    if (Time::Frame() % FramesPerLook != 0 || !WorldScroller::Instance()->CanMove()) return;
    // One look stands for 15 frames, which is 0.25 s at 60 frames a second.
    const float elapsed = FramesPerLook * Time::Delta();
    if (const Handle<BossBody> boss = Scenes::FindByType<BossBody>()) {
        // The clock starts when the boss first has an armed part, then runs on through moments
        // without one until its health is gone. The return below keeps the time with a boss out of
        // the lulls.
        if (boss->health > 0 && (bossSeconds > 0 || !harness::ArmedParts(*boss).empty())) bossSeconds += elapsed;
        return;
    }
    // Once the boss's part of the stage is on, an empty view is no lull, even with no boss body in
    // the scenes.
    if (HeroController::Instance()->bossTimePart) return;
    const Rect view = Camera::Main()->ViewRect();
    const auto inView = [&](const Handle<EnemyBase>& enemy) { return view.Contains(Vec2(enemy->object->Position())); };
    // An enemy in view, or a boss fight already timed, sets the lull back to 0. Two empty looks
    // make 0.5 s; a plane that then enters the view ends the lull, while one outside it does not.
    lull = bossSeconds > 0 || std::ranges::any_of(Scenes::FindAllByType<EnemyBase>(), inView) ? 0 : lull + elapsed;
    // The piece is written anew for as long as the record grows, so it ends as the piece of the
    // lull's last look. A later lull of the same length does not replace it.
    if (lull > longestLull) {
        longestLull = lull;
        lullPiece = LevelGenerator::Instance()->TerrainsPassed();
    }
}

/// The objects of the open scenes and those that outlive them; the rest of the live ones are templates.
int ObjectsInScenes() {
    int count = 0;
    for (const Handle<Object>& root : Scenes::AllRoots()) root->Walk([&count](const Object&) { ++count; });
    return count;
}

/// The top of the object's tree.
Handle<Object> RootOf(Handle<Object> object) {
    while (object->Parent()) object = object->Parent();
    return object;
}

/// The template of the wave that an object of a scene belongs to, or its own name.
std::string WaveOf(const Handle<Object>& object) {
    const Handle<Object> root = RootOf(object);
    for (const Handle<WaveChooser>& chooser : Scenes::FindAllByType<WaveChooser>()) {
        // Compared by root, so that a bullet or part deep in a wave's tree still leads to its
        // wave.
        if (chooser->EnemyWave == root) return chooser->wavePath;
    }
    return object->Path();
}

/// Tells what touches the hero when he loses health or armour.
void PrintHit(int lost, const StageBuilder& stage) {
    const Handle<Object> hero = HeroController::Instance()->object;
    // The bits of both layers together, so that the search finds enemy bullets and planes alike.
    const LayerMask mask{LayerMask::Only(Layers::Index("EnemyBullet")).bits |
                         LayerMask::Only(Layers::Index("EnemyPlane")).bits};
    std::vector<std::string> touching;
    // The circle reaches 3 units from the hero's centre, so the list can also name things close
    // by.
    for (const Handle<Collider>& collider : Physics::OverlapCircle(Vec2(hero->Position()), 3, mask)) {
        touching.push_back(fmt::format("{} ({})", collider->object->name, WaveOf(collider->object)));
    }
    std::vector<std::string> inAir;
    for (const Handle<WaveChooser>& chooser : Scenes::FindAllByType<WaveChooser>()) {
        // A chooser without a wave object has nothing in the air and is passed over.
        if (chooser->EnemyWave) inAir.push_back(chooser->wavePath);
    }
    if (touching.empty()) touching.emplace_back("a shot"); // spent by the hit already
    fmt::print("{:6.1f} s: hit for {} in stage {}, piece {}, by {}; waves in the air: {}\n", Time::Real(), lost,
               stage.Stage(), stage.TerrainsPassed(), fmt::join(touching, ", "), fmt::join(inAir, ", "));
}

/// Watches a flight, a frame at a time.
struct Logbook {
    void Note();

    bool printsHits = false;
    int wholeness = 0; ///< the hero's health and armour in the frame before

    int stagesCleared = 0;
    int deaths = 0;
    int peakObjects = 0;
    Handle<LevelGenerator> lastCleared;
    bool wasDead = false;
    Pace pace;
};

// Takes one frame's notes. The order matters: hits and deaths are found by comparing with
// wholeness and wasDead from the frame before, so each is overwritten after its last use.
void Logbook::Note() {
    peakObjects = std::max(peakObjects, Object::LiveCount());
    const Handle<LevelGenerator> stage = LevelGenerator::Instance();
    // In the menus there is no stage, and the count of objects is all that is kept up.
    if (!stage) return;

    pace.Note();
    const HeroState& hero = QuilloPlane::state;
    const bool dead = QuilloPlane::Instance()->IsDead();
    // Health and armour are added up, so a hit that armour absorbs counts too: from 5 to 3 health
    // and 1 armour is a hit for 1. Losses after a frame in which he was dead are left out.
    if (printsHits && hero.health + hero.armor < wholeness && !wasDead)
        PrintHit(wholeness - hero.health - hero.armor, *stage);
    wholeness = hero.health + hero.armor;
    // Counts the change from alive to dead, so a hero who stays down for many frames is one death.
    if (dead && !wasDead) {
        ++deaths;
        fmt::print("{:4.0f} s: shot down in stage {}, after {} pieces, coins {}, stars {}\n", Time::Real(),
                   stage->Stage(), stage->TerrainsPassed(), CurrencyManager::Instance()->Coin(), hero.stars);
        // The next attempt times its lulls and boss from zero.
        pace = {};
    }
    wasDead = dead;
    // The flag can stay set for many frames; comparing with the last cleared stage counts it once.
    if (stage->stageCleared && stage != lastCleared) {
        ++stagesCleared;
        lastCleared = stage;
        // One is taken off the stage number, which by now tells the stage to come.
        fmt::print(
            "{:4.0f} s: cleared stage {} in {}, score {}, health {}, coins {}, boss {:.0f} s, lull {:.0f} s (piece "
            "{}), "
            "objects {} ({} in scenes)\n",
            Time::Real(), stage->Stage() - 1, Scenes::ActiveName(), hero.score, hero.health,
            CurrencyManager::Instance()->Coin(), pace.bossSeconds, pace.longestLull, pace.lullPiece,
            Object::LiveCount(), ObjectsInScenes());
        pace = {};
    }
}

// Prepares the saved progress, then goes from the splash scene to the stage by way of the home
// menu. The progress must be written before the first scene opens, so that the game starts with
// it.
void EnterFromLaunch(harness::Game& game, const Request& request) {
    harness::SetUpgradeLevels(request.level);
    if (request.fromStage > 1) {
        MaxStage::Write(request.fromStage);
        // The map asks a price for a later stage, so the purse is set to exactly that.
        Store::SetInt(CurrencyManager::COIN_KEY, StageEntry::Cost(request.fromStage));
    }
    game.Open("Splash");
    harness::ReachHome(game);
    harness::EnterStage(game, request.fromStage);
}

// Flies until `arrived` is true or the time is up. Running out of time is printed but not
// returned, so callers judge by what they have noted themselves.
void FlyUntil(harness::Game& game, const Request& request, const std::function<bool()>& arrived, float seconds) {
    if (!request.shotsFolder.empty()) std::filesystem::create_directories(request.shotsFolder);
    harness::Autopilot autopilot(game, request.senses);
    autopilot.heals = request.heal;
    const auto done = [&] {
        if (!request.shotsFolder.empty() && Time::Frame() % FramesPerShot == 0) {
            // Six digits keep the pictures in the order of the flight when sorted by name, as in
            // fly-000180.png.
            game.Screenshot(fmt::format("{}/fly-{:06}.png", request.shotsFolder, Time::Frame()));
        }
        // Called once for each test, whether or not a picture was taken, because the callers take
        // their notes in it.
        return arrived();
    };
    if (!autopilot.FlyUntil(done, seconds)) fmt::print("out of time\n");
}

bool FlyTutorial(const Request& request) {
    harness::Game game({.seed = static_cast<std::uint64_t>(request.seed), .firstLaunch = true});
    std::vector<std::string> route;
    const auto inMenu = [&] {
        // A scene is added when its name differs from the last, so the route lists visits and not
        // frames, and a scene that is entered again appears twice.
        if (route.empty() || route.back() != Scenes::ActiveName()) {
            fmt::print("{:4.0f} s: {}\n", Time::Real(), route.emplace_back(Scenes::ActiveName()));
        }
        return static_cast<bool>(Scenes::Find("MainMenuView"));
    };
    bool reachedMenu = false;
    try {
        game.Open("Splash");
        FlyUntil(game, request, inMenu, SecondsForTutorial);
        game.Release();
        harness::ReachHome(game);
        // The comic must have come exactly once: a first launch that skips it fails, and so does
        // one that repeats it. The play button must also answer to touch.
        reachedMenu = std::ranges::count(route, "ComicScene") == 1 && harness::CanTap("PlayHolder/Play");
    } catch (const std::exception& failure) {
        Log::Error("{}", failure.what());
    }

    const int errors = dev::PrintErrors(game.TakeErrors());
    fmt::print("reached_menu={:d} errors={}\n", reachedMenu, errors);
    return reachedMenu && errors == 0;
}

/// Writes the sound of the flight, the music and the effects alone beside it, and when each clip began.
void SaveRecording(const platform::RecordingMixer& mixer, const std::string& file) {
    const std::filesystem::path path(file);
    // For out/run.wav this gives out/run-music.wav, out/run-effects.wav and out/run.txt.
    const auto beside = [&](const std::string& suffix) {
        return (path.parent_path() / (path.stem().string() + suffix)).string();
    };
    std::ofstream(path, std::ios::binary) << mixer.Wav();
    std::ofstream(beside("-music.wav"), std::ios::binary) << mixer.Wav("music");
    std::ofstream(beside("-effects.wav"), std::ios::binary) << mixer.Wav("sounds");
    std::ofstream cues(beside(".txt"));
    for (const auto& [seconds, clip] : mixer.Cues()) cues << fmt::format("{:.3f} {}\n", seconds, clip);
    fmt::print("recorded {:.0f} s, held down for {:.3f} s so as not to clip\n", Time::Real(), mixer.LimitedSeconds());
}

bool FlyStages(const Request& request) {
    platform::RecordingMixer mixer; // outlives the game, whose sources stop as it ends
    harness::Game game({.seed = static_cast<std::uint64_t>(request.seed)});
    if (!request.recording.empty()) game.Record(mixer);
    Logbook logbook{.printsHits = request.hits};
    // Both the Logbook's tick and the test for the end. Noting comes first, so a stage cleared in
    // this very frame already counts.
    const auto cleared = [&] {
        logbook.Note();
        return logbook.stagesCleared >= request.stages || (request.oneLife && logbook.deaths > 0);
    };
    try {
        EnterFromLaunch(game, request);
        // The limit is for the flight as a whole: three stages share 1800 s, however unevenly they
        // use it.
        FlyUntil(game, request, cleared, SecondsPerStage * static_cast<float>(request.stages));
    } catch (const std::exception& failure) {
        Log::Error("{}", failure.what());
    }

    // Reached after an exception too, so a broken flight still leaves its sound and its summary.
    if (!request.recording.empty()) SaveRecording(mixer, request.recording);
    const int errors = dev::PrintErrors(game.TakeErrors());
    fmt::print("stages_cleared={} deaths={} errors={} frames={} peak_objects={}\n", logbook.stagesCleared,
               logbook.deaths, errors, Time::Frame(), logbook.peakObjects);
    // Deaths alone do not fail a flight, but one that --one-life or the clock ends too early has
    // not cleared enough stages.
    return logbook.stagesCleared >= request.stages && errors == 0;
}

const dev::Command command(
    "fly", "Let the autopilot play, by touch alone", [](dev::Options& options) -> std::function<bool()> {
        // Shared with the returned work, since the options are written into it after this setup
        // has ended.
        const auto request = std::make_shared<Request>();
        options.Add("--seed", request->seed, "Of the game's random numbers");
        options.Add("--stages", request->stages, "How many to clear");
        options.Add("--from-stage", request->fromStage, "The one to enter from the map");
        options.Add("--level", request->level, "Of the hero's twelve upgrades");
        options.AddFlag("--heal", request->heal, "Keep the hero's health and armour full");
        options.AddFlag("--one-life", request->oneLife, "Stop when the hero is shot down");
        options.AddFlag("--tutorial", request->tutorial, "Play a first launch, up to the menu, in place of stages");
        options.AddFlag("--hits", request->hits, "Tell what hits the hero, and which waves are in the air");
        options.Add("--shots", request->shotsFolder, "A folder for a picture every three seconds");
        options.Add("--record", request->recording, "A WAV file for the sound, with its parts and cues beside it");
        options.Add("--reaction", request->senses.reaction,
                    "Seconds by which the pilot answers late; it then sees only what is drawn in the view");
        options.Add("--aim-error", request->senses.aimError,
                    "Units by which the pilot's hand may miss where it means to go, wandering slowly");
        return [request] {
            // One seed serves both the game and the pilot's senses. It is copied here because its
            // option has been read by now.
            request->senses.seed = static_cast<std::uint64_t>(request->seed);
            // The tutorial makes no use of the options for stages, upgrades, hits, one life or
            // recording.
            return request->tutorial ? FlyTutorial(*request) : FlyStages(*request);
        };
    });

} // namespace
