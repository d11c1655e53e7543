#include <thread>

#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include "engine/resources/Files.h"
#include "platform/desktop/CurlNetwork.h"
#include "platform/desktop/NotificationFile.h"
#include "support/GameTest.h"
#include "support/TemporaryFolder.h"

namespace {

using namespace std::chrono_literals;

/// A port on the loopback address. It refuses until it listens, and hangs until it answers.
class Reachability : public testing::Test {
protected:
    void SetUp() override {
        setenv("no_proxy", "*", 1);
        sockaddr_in address{AF_INET, 0, {htonl(INADDR_LOOPBACK)}};
        socklen_t size = sizeof address;
        ASSERT_EQ(bind(server, reinterpret_cast<sockaddr*>(&address), size), 0);
        getsockname(server, reinterpret_cast<sockaddr*>(&address), &size);
        url = fmt::format("http://127.0.0.1:{}/", ntohs(address.sin_port));
    }
    void TearDown() override { close(server); }

    void Answer() const {
        const int client = accept(server, nullptr, nullptr);
        std::array<char, 1024> request{};
        recv(client, request.data(), request.size(), 0);
        constexpr std::string_view reply = "HTTP/1.1 204 No Content\r\n\r\n";
        send(client, reply.data(), reply.size(), 0);
        close(client);
    }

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
    EXPECT_NE(Outcome(network.Reach("file:///dev/null")), "");

    listen(server, 1);
    const auto request = network.Reach(url);
    EXPECT_FALSE(request->IsDone());
    Answer();
    EXPECT_EQ(Outcome(request), "");
}

TEST_F(Reachability, AServerThatHangsRunsOutOfTimeAndDoesNotHoldUpTheExit) {
    listen(server, 2);
    const auto abandoned = platform::CurlNetwork(1h).Reach(url);
    EXPECT_NE(Outcome(abandoned), "");
    platform::CurlNetwork impatient(100ms);
    EXPECT_EQ(Outcome(impatient.Reach(url)), "Timeout was reached");
}

TEST(NotificationFile, KeepsOneLineForEachPendingId) {
    const TemporaryFolder folder;
    const platform::ManualClock clock;
    platform::NotificationFile file(folder.path, clock);
    file.SendNotification("60", "early", 1);
    file.SendNotification("60", "cancelled", 11);
    file.SendNotification("86400", "Come back!", 1);
    file.CancelNotification(11);
    file.CancelNotification(12);
    EXPECT_EQ(ReadFile(folder / "notifications.txt"), "1\t2026-03-03 12:00:00\tCome back!\n");
}

} // namespace
