#pragma once

#include <cstdint>
#include <exception>
#include <memory>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/services/Platform.h"

namespace engine {

/// The points of a frame at which systems work. Behaviours' steps, calls and routines come between Input and Animate,
/// and their late steps right after Animate.
enum class Phase { Input, Animate, Layout, Contacts, Draw };

/// A part of the engine that works each frame. The world makes it when it is first used.
class System {
public:
    virtual ~System() = default;
    virtual void Step(Phase phase) = 0;
    /// Called when a scene has been loaded, and when the game asks.
    virtual void ReleaseUnusedAssets() {}
};

/// One run of the application, from launch to quit. There is one at a time; a host steps it.
class World {
public:
    static World& Current() { return *current; }

    /// Sets every class-wide variable back and reads the settings. No scene is open yet. Throws on a content mistake.
    World(Platform& platform, std::uint64_t seed);
    World(const World&) = delete;
    World& operator=(const World&) = delete;
    ~World();

    /// Runs one frame that took `seconds` of real time.
    void Step(float seconds);
    /// Losing focus is the application's pause.
    void SetFocus(bool value);
    /// Runs the quit callbacks and saves.
    void Quit();
    void ReleaseUnusedAssets();

    /// Logs the line of a failure caught at a callback's edge. A content mistake while the game is launching leaves
    /// the player nothing to do, so it also ends the run.
    void Report(std::string_view line, const std::exception& failure);
    /// The game calls this once the player has a screen to act on; from then on a content mistake spoils only the
    /// callback that met it.
    void FinishLaunch() { launching = false; }
    /// Logs the reason and ends the run: the host stops stepping at the end of the frame, and exits with a failure.
    void EndWith(std::string_view reason);
    bool Ended() const { return ended; }

    /// This world's one `T`, made on first use. If it is a System it is stepped from then on.
    template <class T>
    T& Use() {
        static const std::size_t index = nextPartIndex++;
        if (index >= parts.size() || !parts[index]) {
            auto part = std::make_shared<T>();
            if constexpr (std::is_base_of_v<System, T>) systems.push_back(part.get());
            Keep(index, std::move(part));
        }
        return *static_cast<T*>(parts[index]);
    }

    Platform& platform;
    int targetFrameRate = 60; ///< the host paces to it

private:
    void Keep(std::size_t index, std::shared_ptr<void> part);
    void RunPhase(Phase phase);
    void TearDown();

    static inline World* current = nullptr;
    static inline std::size_t nextPartIndex = 0;

    std::vector<void*> parts;
    std::vector<std::shared_ptr<void>> owned; ///< in the order made
    std::vector<System*> systems;
    bool focused = true;
    bool launching = true;
    bool ended = false;
};

} // namespace engine
