/*
 * Runs the built game as a separate process, on a virtual display or on none, and judges it by its
 * exit code, its output and the files it leaves. Process owns a child from its start until it is
 * reaped, and Eventually polls for what the children do in their own time. Everything they write
 * goes into one folder that the fixture removes. The Letterbox test at the end needs no process.
 */
#include <csignal>
#include <filesystem>
#include <set>
#include <thread>

#include <gtest/gtest.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include "engine/core/Log.h"
#include "engine/resources/Files.h"
#include "platform/desktop/Letterbox.h"
#include "platform/desktop/SqliteStoreFile.h"

namespace {

/// A shell command running beside the test, with all it prints going to a file.
class Process {
public:
    Process(const std::string& command, std::string outputFile) : output(std::move(outputFile)) {
        // With exec the command takes the shell's place and keeps its process id, so End signals
        // the command and not a shell around it.
        std::string line = fmt::format("exec {} >'{}' 2>&1", command, output);
        std::string shell = "sh";
        std::string flag = "-c";
        const std::array<char*, 4> arguments{shell.data(), flag.data(), line.data(), nullptr};
        if (posix_spawnp(&id, "sh", nullptr, nullptr, arguments.data(), environ) != 0) engine::Fail("no shell");
    }
    Process(const Process&) = delete;
    ~Process() {
        if (id != 0) End(SIGTERM);
    }

    /// The exit code, or -1 when a signal killed it.
    int Wait() {
        int status = 0;
        // The id is cleared as the child is reaped, so the destructor cannot signal a process that
        // has since been given the same number.
        waitpid(std::exchange(id, 0), &status, 0);
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }

    int End(int signal) {
        kill(id, signal);
        return Wait();
    }

    std::string Output() const { return engine::FileExists(output) ? engine::ReadFile(output) : ""; }

private:
    std::string output;
    pid_t id = 0;
};

// Gives up after 600 tries 50 ms apart, which is about 30 seconds.
template <class Condition>
bool Eventually(Condition condition) {
    for (int tries = 0; tries < 600; ++tries) {
        if (condition()) return true;
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    return false;
}

std::size_t CountColours(const std::string& framebufferFile) {
    constexpr std::size_t headerRoom = 8192;
    const std::string bytes = engine::ReadFile(framebufferFile);
    std::set<std::string> colours;
    // Takes four bytes as one pixel. A file no longer than headerRoom counts as 0 colours, and an
    // incomplete pixel at the end is left out.
    for (std::size_t at = headerRoom; at + 4 <= bytes.size(); at += 4) colours.insert(bytes.substr(at, 4));
    return colours.size();
}

class DesktopTest : public testing::Test {
protected:
    DesktopTest() { std::filesystem::create_directories(folder); }
    ~DesktopTest() override { std::filesystem::remove_all(folder); }

    Process Launch(std::string_view environment, std::string_view flags) const {
        // Clears the display variables of whoever runs the tests, so the game sees only what
        // `environment` sets. The braces build the Process in place, as it cannot be copied.
        return {fmt::format("env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER -u XDG_RUNTIME_DIR "
                            "SDL_AUDIODRIVER=dummy XDG_DATA_HOME='{}' {} '{}' {}",
                            folder, environment, QUILLO_PROGRAM, flags),
                folder + "/terminal"};
    }

    // The process id keeps test runs at the same time out of each other's folder.
    const std::string folder = fmt::format("{}quillo-desktop-{}", testing::TempDir(), getpid());
};

TEST_F(DesktopTest, TheRealGameDrawsQuietlyAndSavesWhenAskedToEnd) {
    // The display's number gets a file of its own, since the server also complains about each number that is taken.
    const std::string number = folder + "/display";
    // Declared before the game, so it is destroyed after it and the display outlasts its client.
    const Process server(
        fmt::format("Xvfb -displayfd 3 -nolisten tcp -screen 0 180x320x24 -fbdir '{}' 3>'{}'", folder, number),
        folder + "/server");
    // The newline comes last, so waiting for it avoids reading half a number.
    ASSERT_TRUE(Eventually([&] { return engine::FileExists(number) && engine::ReadFile(number).ends_with('\n'); }));
    Process game = Launch("DISPLAY=:" + std::to_string(std::stoi(engine::ReadFile(number))), "--size 180x320");
    // A blank screen would have a single colour, so this many means that a scene has been drawn.
    EXPECT_TRUE(Eventually([&] { return CountColours(folder + "/Xvfb_screen0") > 1000; }));

    EXPECT_EQ(game.End(SIGTERM), 0);
    EXPECT_EQ(game.Output(), "");
    EXPECT_FALSE(platform::SqliteStoreFile(folder + "/quillo-plane").Load().empty());
    EXPECT_TRUE(engine::FileExists(folder + "/quillo-plane/quillo.log"));
}

TEST_F(DesktopTest, AWrongFlagOrAMissingDisplayIsOneLineAndAFailure) {
    const std::vector<std::pair<std::string, std::string>> cases{{"--fast", "--fast"},
                                                                 {"--size 720", "WxH"},
                                                                 {"--size 0x0", "WxH"},
                                                                 {"--size 720x1280p", "WxH"},
                                                                 {"", "display"}};
    for (const auto& [flags, complaint] : cases) {
        Process game = Launch("", flags);
        // Above 0 also rules out the -1 that Wait returns when a signal ended the game.
        EXPECT_GT(game.Wait(), 0) << flags;
        EXPECT_EQ(std::ranges::count(game.Output(), '\n'), 1) << game.Output();
        EXPECT_NE(game.Output().find(complaint), std::string::npos) << game.Output();
    }
}

TEST(Letterbox, KeepsTheScreenBetweenItsNarrowestAndWidestShapes) {
    using engine::PixelRect;
    EXPECT_EQ(platform::Letterbox(720, 1280), (PixelRect{0, 0, 720, 1280}));
    // Too wide: the width is held to 3/4 of the height, 1080 * 3 / 4 = 810, and (1920 - 810) / 2 =
    // 555 is left on each side.
    EXPECT_EQ(platform::Letterbox(1920, 1080), (PixelRect{555, 0, 810, 1080}));
    // Too narrow: the height is held to 450 / 0.45 = 1000, which leaves 100 above and below.
    EXPECT_EQ(platform::Letterbox(450, 1200), (PixelRect{0, 100, 450, 1000}));
}

} // namespace
