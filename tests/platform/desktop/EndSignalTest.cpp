#include <chrono>
#include <csignal>
#include <optional>
#include <thread>

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include "platform/desktop/EndSignal.h"

namespace {

/// How a child process that takes the signals as the game does ends when it is sent SIGTERM: it comes back to ask
/// whether it should end, or it is busy for good. Empty when it is still running after ten seconds.
std::optional<int> StatusAfterSigterm(bool comesBackToAsk) {
    std::array<int, 2> ready{};
    if (pipe(ready.data()) != 0) return std::nullopt;
    const pid_t child = fork();
    if (child == 0) {
        platform::EndSignal::Install(1);
        // The signal is held back until the child waits for it, so that it cannot come between a look and the wait.
        sigset_t term{}, others{};
        sigemptyset(&term);
        sigaddset(&term, SIGTERM);
        sigprocmask(SIG_BLOCK, &term, &others);
        const char byte = 1;
        if (write(ready[1], &byte, 1) != 1) _exit(2);
        while (!comesBackToAsk || !platform::EndSignal::Asked()) sigsuspend(&others);
        _exit(0);
    }
    char byte = 0;
    if (read(ready[0], &byte, 1) != 1) return std::nullopt;
    close(ready[0]);
    close(ready[1]);
    kill(child, SIGTERM);

    int status = 0;
    for (int tries = 0; tries < 200; ++tries) {
        if (waitpid(child, &status, WNOHANG) == child) return status;
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    kill(child, SIGKILL);
    waitpid(child, &status, 0);
    return std::nullopt;
}

TEST(EndSignal, EndsAGameThatAsksAtOnceAndOneThatIsBusyAfterItsGrace) {
    const std::optional<int> asking = StatusAfterSigterm(true);
    ASSERT_TRUE(asking.has_value());
    EXPECT_TRUE(WIFEXITED(*asking) && WEXITSTATUS(*asking) == 0) << *asking;

    const std::optional<int> busy = StatusAfterSigterm(false);
    ASSERT_TRUE(busy.has_value()) << "still running";
    EXPECT_TRUE(WIFSIGNALED(*busy) && WTERMSIG(*busy) == SIGTERM) << *busy;
}

} // namespace
