#include "harness/Skills.h"

#include <benchmark/benchmark.h>

#include "Stopwatch.h"
#include "game/gameplay/hero/PlaneManager.h"
#include "game/progress/UpgradesManager.h"
#include "harness/BossFight.h"

namespace {

/// Each skill's first five seconds against the level-3 plane's second wave.
void SkillAgainstBoss(benchmark::State& state) {
    const auto id = static_cast<int>(state.range(0));
    harness::Game game;
    harness::Unlock(id);
    const Handle<BossBody> boss = harness::MeetBoss(game, 7, 3);
    harness::ShootDownWave(game, *boss);
    for (const Handle<BossPart>& part : harness::ArmedParts(*boss)) part->health = std::numeric_limits<int>::max();
    const UpgradeRef skill = UpgradesManager::Instance()->GetDefById(id);
    PlaneManager::Instance()->StartSkill(*skill);

    dev::Stopwatch steps;
    for ([[maybe_unused]] auto iteration : state) steps.Time([&] { game.Step(); });
    state.counters["p99_ms"] = steps.Percentile(99);
    state.SetLabel(skill->Name);
}
BENCHMARK(SkillAgainstBoss)
    ->DenseRange(UpgradeDefinition::FirstSkillId, UpgradeDefinition::LastSkillId)
    ->Iterations(300);

} // namespace
