/*
 * Runs the desktop services against the real system: requests go to a loopback socket that the
 * test drives step by step, and files are written to temporary folders and read back. Time limits
 * of an hour rule out a timeout as the cause of a result, while the one of 100 ms provokes it.
 */
#include <thread>

#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include "engine/resources/Files.h"
#include "platform/desktop/CurlNetwork.h"
#include "platform/desktop/LogFile.h"
#include "platform/desktop/NotificationFile.h"
#include "support/GameTest.h"
#include "support/TemporaryFolder.h"

namespace {

using namespace std::chrono_literals;

/// A port on the loopback address. It refuses until it listens, and hangs until it answers.
class Reachability : public testing::Test {
protected:
    void SetUp() override {
        // Makes libcurl pass by any proxy set in the environment, so the requests reach this
        // socket.
        setenv("no_proxy", "*", 1);
        // Port 0 lets the system pick a free one, and getsockname then tells which it was.
        sockaddr_in address{AF_INET, 0, {htonl(INADDR_LOOPBACK)}};
        socklen_t size = sizeof address;
        ASSERT_EQ(bind(server, reinterpret_cast<sockaddr*>(&address), size), 0);
        getsockname(server, reinterpret_cast<sockaddr*>(&address), &size);
        url = fmt::format("http://127.0.0.1:{}/", ntohs(address.sin_port));
    }
    void TearDown() override { close(server); }

    // Blocks in accept until a client connects, so it belongs after Reach. The request is read
    // before closing, because closing with unread data can reset the connection and lose the
    // reply.
    void Answer() const {
        const int client = accept(server, nullptr, nullptr);
        std::array<char, 1024> request{};
        recv(client, request.data(), request.size(), 0);
        constexpr std::string_view reply = "HTTP/1.1 204 No Content\r\n\r\n";
        send(client, reply.data(), reply.size(), 0);
        close(client);
    }

    // Has no limit of its own and relies on the request to finish. An empty text means success.
    static std::string Outcome(const std::shared_ptr<const ServiceRequest>& request) {
        while (!request->IsDone()) std::this_thread::sleep_for(1ms);
        return request->Error();
    }

    int server = socket(AF_INET, SOCK_STREAM, 0);
    std::string url;
};

TEST_F(Reachability, FailsWhenRefusedAndSucceedsWhenAnswered) {
    platform::CurlNetwork network(1h);
    EXPECT_NE(Outcome(network.Reach(url)), "");
    // The path can be opened, so the failure must come from the kind of address.
    EXPECT_NE(Outcome(network.Reach("file:///dev/null")), "");

    listen(server, 1);
    const auto request = network.Reach(url);
    EXPECT_FALSE(request->IsDone());
    Answer();
    EXPECT_EQ(Outcome(request), "");
}

TEST_F(Reachability, AServerThatHangsRunsOutOfTimeAndDoesNotHoldUpTheExit) {
    listen(server, 2);
    // The network is a temporary, destroyed at the end of this statement with its request still
    // open. If that did not finish the request, Outcome would wait out the hour.
    const auto abandoned = platform::CurlNetwork(1h).Reach(url);
    EXPECT_NE(Outcome(abandoned), "");
    platform::CurlNetwork impatient(100ms);
    EXPECT_EQ(Outcome(impatient.Reach(url)), "Timeout was reached");
}

class FullDisk : public GameTest {
protected:
    const TemporaryFolder folder;
};

TEST(NotificationFile, KeepsOneLineForEachPendingId) {
    const TemporaryFolder folder;
    const platform::ManualClock clock;
    platform::NotificationFile file(folder.path, clock);
    file.SendNotification("60", "early", 1);
    file.SendNotification("60", "cancelled", 11);
    // Replaces the earlier entry with id 1. 86400 seconds are one day, so the line shows the next
    // day at the same time.
    file.SendNotification("86400", "Come back!", 1);
    file.CancelNotification(11);
    // No entry has id 12, and cancelling it must change nothing.
    file.CancelNotification(12);
    EXPECT_EQ(ReadFile(folder / "notifications.txt"), "1\t2026-03-03 12:00:00\tCome back!\n");
}

// A file that is a link to /dev/full is a file on a full disk.

TEST_F(FullDisk, KeepsTheNotificationsThatWereThereAndLeavesNoDraft) {
    const platform::ManualClock clock;
    platform::NotificationFile file(folder.path, clock);
    file.SendNotification("60", "kept", 1);
    const std::string kept = ReadFile(folder / "notifications.txt");
    std::filesystem::create_symlink("/dev/full", folder / "notifications.txt.new");
    file.SendNotification("60", "lost", 2);
    // symlink_status looks at the link itself instead of following it to the device.
    EXPECT_FALSE(std::filesystem::exists(std::filesystem::symlink_status(folder / "notifications.txt.new")));
    EXPECT_EQ(ReadFile(folder / "notifications.txt"), kept);
    EXPECT_TRUE(game.Logged("notifications.txt cannot be written: No space left on device"));

    // The draft link is gone, so this write succeeds. The entry with id 2 does not come back with
    // it.
    file.SendNotification("60", "once there is room", 3);
    EXPECT_EQ(ReadFile(folder / "notifications.txt"), kept + "3\t2026-03-02 12:01:00\tonce there is room\n");
}

TEST_F(FullDisk, TheLogSaysNothingOfItselfAndTheTerminalShowsEachErrorOnce) {
    std::filesystem::create_symlink("/dev/full", folder / "quillo.log");
    testing::internal::CaptureStderr();
    {
        // The inner block destroys the log before the captured text is read, so anything it writes
        // on closing is included.
        const platform::LogFile log(folder.path);
        for (int round = 0; round < 3; ++round) {
            Log::Info("A star is collected");
            Log::Error("Progress cannot be saved: database or disk is full");
        }
    }
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "quillo: Progress cannot be saved: database or disk is full\n");
}

} // namespace
