#include "harness/Skills.h"

#include <benchmark/benchmark.h>

#include "Stopwatch.h"
#include "game/gameplay/hero/PlaneManager.h"
#include "game/progress/UpgradesManager.h"
#include "harness/BossFight.h"

namespace {

/// Starts a skill against the level-3 plane's second wave. Returns its name.
std::string StartAgainstBoss(harness::Game& game, int id) {
    harness::Unlock(id);
    const Handle<BossBody> boss = harness::MeetBoss(game, 7, 3);
    harness::ShootDownWave(game, *boss);
    for (const Handle<BossPart>& part : harness::ArmedParts(*boss)) part->health = std::numeric_limits<int>::max();
    const UpgradeRef skill = UpgradesManager::Instance()->GetDefById(id);
    PlaneManager::Instance()->StartSkill(*skill);
    return skill->Name;
}

/// Each skill's first five seconds.
void SkillAgainstBoss(benchmark::State& state) {
    harness::Game game;
    state.SetLabel(StartAgainstBoss(game, static_cast<int>(state.range(0))));
    dev::Stopwatch steps;
    for ([[maybe_unused]] auto iteration : state) steps.Time([&] { game.Step(); });
    state.counters["p99_ms"] = steps.Percentile(99);
}

/// A frame of every fifth of a second of each skill's first five seconds, drawn and read back.
void DrawSkill(benchmark::State& state) {
    harness::Game game;
    state.SetLabel(StartAgainstBoss(game, static_cast<int>(state.range(0))));
    for ([[maybe_unused]] auto iteration : state) {
        state.PauseTiming();
        game.Step(12);
        state.ResumeTiming();
        benchmark::DoNotOptimize(game.Picture());
    }
}

void EverySkill(benchmark::internal::Benchmark* run) {
    run->DenseRange(UpgradeDefinition::FirstSkillId, UpgradeDefinition::LastSkillId);
}

BENCHMARK(SkillAgainstBoss)->Apply(EverySkill)->Iterations(300);
BENCHMARK(DrawSkill)->Apply(EverySkill)->MeasureProcessCPUTime()->Iterations(25);

} // namespace
