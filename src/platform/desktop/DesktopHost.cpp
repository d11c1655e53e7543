#include "platform/desktop/DesktopHost.h"

#include <chrono>
#include <cstdlib>
#include <random>

#include <malloc.h>

#include "engine/render/RenderSystem.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/World.h"
#include "engine/ui/text/Font.h"
#include "platform/BuildInfo.h"
#include "platform/desktop/CrashFile.h"
#include "platform/desktop/DesktopServices.h"
#include "platform/desktop/EndSignal.h"
#include "platform/desktop/FramePacer.h"
#include "platform/desktop/GameWindow.h"
#include "platform/desktop/LaunchTime.h"
#include "platform/desktop/LogFile.h"
#include "platform/desktop/SdlMixer.h"
#include "platform/desktop/SqliteStoreFile.h"
#include "platform/desktop/SystemClock.h"

namespace platform {
namespace {

constexpr std::chrono::milliseconds SpareForLetters{2}; // a frame's

constexpr unsigned SecondsToEnd = 3; // after a signal, for a game that is busy elsewhere than in its frames

/// Atlas pages, the renderer's copies of them and pictures of the screen come in blocks of megabytes, which are made
/// and let go as scenes change. Once the first such block had been let go, the C library would take the later ones from
/// its heap, whose holes stay with the process; given pages of their own, they go back to the system when let go.
void GiveLargeBlocksPagesOfTheirOwn() {
    constexpr int LargeBlock = 1 << 20; // bytes
    mallopt(M_MMAP_THRESHOLD, LargeBlock);
}

/// Hands the memory that the heap holds free back to the system when a scene has given way to another, whose objects
/// are fewer or laid out elsewhere. It takes a few milliseconds, behind the shut door.
class HeapTrimming final : public engine::System {
public:
    void Step(engine::Phase /*phase*/) override {}
    void ReleaseUnusedAssets() override { malloc_trim(0); }
};

/// Returns false when a content mistake has ended the run, which has then been logged.
bool Play(engine::Platform& host, GameWindow& window) {
    engine::World world(host, std::random_device()());
    world.Use<engine::RenderSystem>();
    world.Use<HeapTrimming>(); // after the render system, which lets go of pages first
    engine::Scenes::Load(0);
    world.Step(0); // the scene opens as this frame ends, so there is nothing to show yet

    FramePacer pacer;
    for (float seconds = 0; !EndSignal::Asked() && !world.Ended() && window.PumpEvents(world);) {
        world.Step(seconds);
        window.Present();
        if (seconds == 0)
            engine::Log::Info("The first frame is on screen, {:.2f} s after launch", SecondsSinceLaunch());
        // The letters of screens yet to come are drawn in what is left of the frame.
        engine::Font::Default().DrawAhead(std::chrono::steady_clock::now() + SpareForLetters);
        seconds = pacer.WaitForFrame(world.targetFrameRate);
    }
    world.Quit();
    return !world.Ended();
}

} // namespace

int RunOnDesktop(const Options& options) {
    GiveLargeBlocksPagesOfTheirOwn();
    EndSignal::Install(SecondsToEnd);
    const LogFile log(options.dataFolder);
    try {
        engine::Platform host;
        host.assetFolder = BuildInfo::AssetFolder();
        host.bakedFolder = BuildInfo::BakedFolder();
        host.dataFolder = options.dataFolder;

        GameWindow window(host, options.windowSize);
        SqliteStoreFile storeFile(options.dataFolder);
        SystemClock clock;
        SdlMixer mixer;
        CrashFile crashFile(options.dataFolder);
        host.Provide<engine::StoreFile>(storeFile);
        host.Provide<engine::Clock>(clock);
        host.Provide<engine::Mixer>(mixer);
        host.Provide<engine::CrashReporter>(crashFile);
        DesktopServices services(host);

        engine::Log::Info("Quillo Plane {} starts at {} x {}", BuildInfo::Version(), host.screenWidth,
                          host.screenHeight);
        return Play(host, window) ? EXIT_SUCCESS : EXIT_FAILURE;
    } catch (const std::exception& failure) {
        engine::Log::Error("{}", failure.what());
        return EXIT_FAILURE;
    }
}

} // namespace platform
