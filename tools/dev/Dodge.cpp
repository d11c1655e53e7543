/*
 * Adds a dodge command that looks for hits no pilot could have avoided. MeasureAll goes through
 * the waves, the ground fire of the stage scenes and the bosses, and hands those whose names match
 * to Measure. That starts a game, records the threats frame by frame as a Flight, and has the
 * harness search the record for hits. Since the search works on the record and not on the running
 * game, the speed and reaction asked for change the verdict but not what was flown.
 */
#include <fmt/ranges.h>

#include "Command.h"
#include "Errors.h"
#include "harness/BossFight.h"
#include "harness/Escape.h"
#include "harness/Flight.h"

namespace {

constexpr std::array SecondsForABossWave{15.0f, 15.0f, 25.0f};
constexpr std::array BossKinds{"plane", "ship", "tank"}; // by stage, in turn
constexpr int DesignedBossStages = 9;
constexpr float KeptGap = 2; // units that a careful pilot keeps from the view's edges and every threat and gun in it

struct Request {
    std::string filter;
    int topSpeed = 20;
    float reaction = 0;
};

/// A wave, or a boss's whole fight, as it was flown.
struct Flight {
    std::string name;
    harness::Threats threats;
    std::vector<float> bossWaveStarts; ///< seconds from the first frame
};

/// Each wave of the boss is let fire for a while, then shot down at a stroke.
Flight FlyBoss(harness::Game& game, int stage, std::string name) {
    const Handle<BossBody> boss = harness::MeetBoss(game, stage, (stage + 2) / 3);
    harness::Untouchable();
    Flight flown{std::move(name), harness::Threats::InOpenStage()};
    // Returns false so that RunUntil goes on for its full time; the call is there to record the
    // threats.
    const auto note = [&] {
        flown.threats.Note();
        return false;
    };
    for (const float seconds : SecondsForABossWave) {
        // The frames recorded so far, turned into seconds, so that wave starts and hits share one
        // clock.
        flown.bossWaveStarts.push_back(static_cast<float>(flown.threats.frames.size()) * harness::Game::FrameTime);
        static_cast<void>(game.RunUntil(note, seconds));
        for (const Handle<BossPart>& part : harness::ArmedParts(*boss)) part->TakeDamage(part->health);
        // note stands first in the condition, so the shots of the changeover are recorded as well.
        static_cast<void>(game.RunUntil([&] { return note() || boss->health == 0 || boss->currentWave > 0; }, 2));
    }
    return flown;
}

// Takes hits from `from` up to but not including `to`, so one on the border of two waves counts
// once, in the later. Times are told from the wave's start: a hit at 17.5 s in a wave from 15 to
// 30 reads "1 unavoidable, at 2.5 s".
std::string Within(float from, float to, const std::vector<float>& hits, std::string_view what) {
    std::vector<float> within;
    for (const float at : hits) {
        if (at >= from && at < to) within.push_back(at - from);
    }
    return fmt::format("{} {}{}", within.size(), what,
                       within.empty() ? "" : fmt::format(", at {:.1f} s", fmt::join(within, " ")));
}

void Print(std::string_view name, float from, float to, const std::vector<float>& hits,
           const std::optional<std::vector<float>>& sudden) {
    fmt::print("{:<24} {:5.1f} s, {}{}\n", name, to - from, Within(from, to, hits, "unavoidable"),
               sudden ? "; " + Within(from, to, *sudden, "too sudden") : "");
}

/// Flies one thing and prints what it found; false on an error.
bool Measure(const std::function<Flight(harness::Game&)>& fly, const Request& request, int& unavoidable) {
    // A game of its own for each measurement, so that nothing flown before is still in the air.
    harness::Game game;
    try {
        const Flight flown = fly(game);
        const auto topSpeed = static_cast<float>(request.topSpeed);
        const std::vector<float> hits = harness::UnavoidableHits(flown.threats, topSpeed);
        std::optional<std::vector<float>> sudden;
        // Left unset without a reaction time, and Print then omits this part in place of claiming
        // 0.
        if (request.reaction > 0) sudden = harness::SuddenHits(flown.threats, topSpeed, request.reaction, KeptGap);
        // Both kinds of hit go into the one total that is printed as unavoidable.
        unavoidable += static_cast<int>(hits.size() + (sudden ? sudden->size() : 0));
        const float end = static_cast<float>(flown.threats.frames.size()) * harness::Game::FrameTime;
        // A flight without boss waves gets a single line for its whole length.
        if (flown.bossWaveStarts.empty()) Print(flown.name, 0, end, hits, sudden);
        for (std::size_t wave = 0; wave < flown.bossWaveStarts.size(); ++wave) {
            const bool last = wave + 1 == flown.bossWaveStarts.size();
            // A boss wave lasts until the next one starts, and the last until the end of the
            // record.
            Print(fmt::format("{} wave {}", flown.name, wave + 1), flown.bossWaveStarts[wave],
                  last ? end : flown.bossWaveStarts[wave + 1], hits, sudden);
        }
    } catch (const std::exception& failure) {
        // Logged and not passed on, so that the rest can still be measured.
        Log::Error("{}", failure.what());
    }
    return dev::PrintErrors(game.TakeErrors()) == 0;
}

bool MeasureAll(const Request& request) {
    int measured = 0, unavoidable = 0;
    bool faultless = true;
    const auto each = [&](const std::string& name, const std::function<Flight(harness::Game&)>& fly) {
        // An empty filter is found in every name, so by default everything is flown.
        if (name.find(request.filter) == std::string::npos) return;
        // Measure comes first, or && would skip all flights after the first faulty one.
        faultless = Measure(fly, request, unavoidable) && faultless;
        ++measured;
    };
    for (const harness::Wave& wave : harness::AllWaves()) {
        each(wave.name, [&](harness::Game& game) { return Flight{wave.name, harness::ThreatsOfWave(game, wave)}; });
    }
    for (const std::string scene : harness::StageScenes) {
        std::string name = "ground-" + scene;
        // The cast to unsigned char matters, as tolower is undefined for negative values.
        std::ranges::transform(name, name.begin(), [](unsigned char letter) { return std::tolower(letter); });
        each(name, [&](harness::Game& game) { return Flight{name, harness::ThreatsOfGround(game, scene)}; });
    }
    for (int stage = 1; stage <= DesignedBossStages; ++stage) {
        // The kind changes with each stage and the number after every third: stage 5 gives index 1
        // and (5 + 2) / 3 = 2, so "boss-ship-2".
        const std::string name = fmt::format("boss-{}-{}", BossKinds.at((stage - 1) % 3), (stage + 2) / 3);
        each(name, [=](harness::Game& game) { return FlyBoss(game, stage, name); });
    }
    fmt::print("measured={} unavoidable={}\n", measured, unavoidable);
    // Unavoidable hits are a finding and not a failure; errors are, and so is a filter that
    // matches nothing.
    return faultless && measured > 0;
}

const dev::Command command(
    "dodge",
    "Find the hits that no way of flying could have dodged, in each wave, each look's ground fire and each boss",
    [](dev::Options& options) -> std::function<bool()> {
        const auto request = std::make_shared<Request>();
        options.Add("filter", request->filter, "Only those whose name contains this, such as basic-07 or boss-ship");
        options.Add("--speed", request->topSpeed, "The hero's top speed, in units a second (the view is 25 wide)");
        options.Add("--reaction", request->reaction,
                    "Also count the hits that a pilot who learns of each threat this many "
                    "seconds after it shows could not have dodged");
        return [request] { return MeasureAll(*request); };
    });

} // namespace
