/*
 * Runs the application one frame at a time for a host, which also passes on focus changes and
 * quitting. Engine parts are made on first use and owned here; those that are systems are stepped
 * phase by phase, with the scheduler's work in between. A standard exception from a system's step
 * goes to Report, so the rest of the frame still runs.
 */
#include "engine/scene/World.h"

#include "engine/core/Log.h"
#include "engine/resources/Content.h"
#include "engine/scene/Hierarchy.h"
#include "engine/scene/LaunchState.h"
#include "engine/scene/Scheduler.h"
#include "engine/services/Input.h"
#include "engine/services/Random.h"
#include "engine/services/Store.h"
#include "engine/services/Time.h"

namespace engine {
namespace {

// Gathers the handles before calling anything, since a callback may create or destroy objects
// during the walk. A handle that has gone empty by its turn is skipped.
template <class Callback>
void NotifyEveryone(Callback callback) {
    std::vector<Handle<Object>> objects;
    for (const Handle<Object>& root : Scenes::AllRoots()) root->Walk([&](Object& each) { objects.emplace_back(each); });
    for (const Handle<Object>& object : objects) {
        if (object) object->Notify(callback);
    }
}

} // namespace

World::World(Platform& platform, std::uint64_t seed) : platform(platform) {
    if (current) Fail("another world is still running");
    current = this;
    try {
        RestoreLaunchState();
        Time::Reset();
        Random::Seed(seed);
        Use<Content>();
    } catch (...) {
        // The destructor does not run for a constructor that throws, so the parts made so far are
        // dropped and current is cleared here.
        TearDown();
        throw;
    }
}

World::~World() {
    // Objects go first, while the parts they may use still exist.
    Use<Hierarchy>().DestroyAll();
    TearDown();
}

// Drops the newest part first, so a part goes before the older ones it may rely on. Clearing
// current last lets their destructors still reach the world.
void World::TearDown() {
    while (!owned.empty()) owned.pop_back();
    current = nullptr;
}

void World::Keep(std::size_t index, std::shared_ptr<void> part) {
    // An index belongs to a type for the whole process, so a later world holding only slots 0 and
    // 1 may be given index 5; slots 2 to 4 then stay null until used.
    parts.resize(std::max(parts.size(), index + 1));
    parts[index] = part.get();
    owned.push_back(std::move(part));
}

void World::Step(float seconds) {
    auto& scheduler = Use<Scheduler>();
    Time::Advance(seconds);
    Input::BeginFrame();
    RunPhase(Phase::Input);
    scheduler.RunUpdates();
    scheduler.RunFirstUpdates();
    scheduler.RunDueCalls();
    scheduler.ResumeDueRoutines();
    scheduler.RunFirstUpdates();
    RunPhase(Phase::Animate);
    scheduler.RunLateUpdates();
    scheduler.RunFirstUpdates();
    RunPhase(Phase::Layout);
    RunPhase(Phase::Contacts);
    RunPhase(Phase::Draw);
    scheduler.ResumeEndOfFrameRoutines();
    Use<Hierarchy>().FinishFrame();
    scheduler.Sweep();
    // Comes last, so a save asked for anywhere in the frame writes the state the frame ended with.
    Store::CommitIfAsked();
}

void World::RunPhase(Phase phase) {
    for (std::size_t i = 0; i < systems.size(); ++i) { // by index: a step may bring another system into use
        try {
            systems[i]->Step(phase);
        } catch (const std::exception& failure) {
            Report(failure.what(), failure);
        }
    }
    Use<Scheduler>().RunFirstUpdates();
}

void World::Report(std::string_view line, const std::exception& failure) {
    if (launching && dynamic_cast<const ContentMistake*>(&failure)) {
        EndWith(line);
    } else {
        Log::Error("{}", line);
    }
}

void World::EndWith(std::string_view reason) {
    ended = true;
    Log::Error("{}", reason);
}

void World::SetFocus(bool value) {
    if (focused == value) return;
    focused = value;
    if (!focused) Input::Release();
    NotifyEveryone([value](Behaviour& behaviour) { behaviour.OnApplicationFocus(value); });
    NotifyEveryone([value](Behaviour& behaviour) { behaviour.OnApplicationPause(!value); });
    if (!focused) Store::Save(); // a paused application may never be resumed
    Store::CommitIfAsked();
}

void World::Quit() {
    NotifyEveryone([](Behaviour& behaviour) { behaviour.OnApplicationQuit(); });
    Store::Save();
    Store::CommitIfAsked();
}

void World::ReleaseUnusedAssets() {
    // Walks a copy, because a system brought into use meanwhile would grow the vector and
    // invalidate its iterators.
    for (System* system : std::vector(systems)) system->ReleaseUnusedAssets();
}

} // namespace engine
