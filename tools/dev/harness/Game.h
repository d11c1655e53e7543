#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/render/Bitmap.h"
#include "engine/scene/World.h"
#include "game/core/Prelude.h"
#include "platform/headless/IdleCrashReporter.h"
#include "platform/headless/ManualClock.h"
#include "platform/headless/MemoryStoreFile.h"
#include "platform/headless/RecordingMixer.h"
#include "platform/headless/RecordingServices.h"

namespace platform {
class OffscreenDevice;
} // namespace platform

namespace harness {

struct GameOptions {
    std::uint64_t seed = 1;
    int width = 720;
    int height = 1280;
    bool drawsEveryFrame = false; ///< otherwise it draws only when a picture is asked for
    bool firstLaunch = false;     ///< otherwise the save is that of a player who has seen the tutorial
};

/// The real game on a host with no window, stepped by hand at 60 frames a second. It is launched with no scene open,
/// so a save can be prepared through Store first.
class Game {
public:
    static constexpr float FrameTime = 1.0f / 60;

    explicit Game(GameOptions options = {});
    Game(const Game&) = delete;
    ~Game();

    /// Opens a scene and runs its first frame.
    void Open(std::string scene);
    /// Adds the objects of a piece of Lua ("return { name = ... }") to the scene. Returns the first.
    Handle<Object> Spawn(std::string_view source);

    void Step(int frames = 1);
    /// Real seconds, whatever the time scale.
    void Run(float seconds);
    /// Steps until the condition holds; false when the time runs out first.
    [[nodiscard]] bool RunUntil(const std::function<bool()>& condition, float limitSeconds = 10);

    /// Input, in screen pixels from the lower left corner. Each call runs the frames it takes.
    void Press(Vec2 point);
    void MoveTo(Vec2 point);
    void Release();
    void Tap(Vec2 point);
    void Drag(Vec2 from, Vec2 to, float seconds = 0.3f);
    void Back();
    void SetFocus(bool focused);

    /// The screen as the game draws it now, bottom row first.
    engine::Bitmap Picture();
    /// Saves that picture as a PNG.
    void Screenshot(const std::string& path);
    /// Draws the screen and tells how many draw calls that took.
    int DrawCalls();

    /// Plays the game's sound into the mixer from now on, a frame of it after each frame.
    void Record(platform::RecordingMixer& mixer);

    /// Quits and launches again, with no scene open.
    void Relaunch();
    /// The same without quitting: only what was forced to disk is still there.
    void Crash();

    /// The errors logged since the last call.
    std::vector<std::string> TakeErrors();
    int ErrorCount() const { return static_cast<int>(errors.size()); }
    /// Whether a line that contains the text has been logged.
    bool Logged(std::string_view text) const;

    platform::MemoryStoreFile storeFile;
    platform::ManualClock clock; ///< moves with the frames
    platform::RecordingServices services;
    platform::IdleCrashReporter crashReporter;
    Platform host;

private:
    void OpenDevice();

    GameOptions options;
    std::unique_ptr<platform::OffscreenDevice> offscreen;
    platform::RecordingMixer* recorder = nullptr;
    std::vector<std::string> lines, errors;
    Log::Sink earlierSink;
    std::optional<World> world;
};

} // namespace harness
