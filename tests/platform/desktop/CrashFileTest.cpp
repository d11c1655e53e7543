/*
 * Lets a child process crash and then reads the crash.txt it left in the fixture's folder.
 * EXPECT_EXIT runs its statement in that child, so reporting is started inside the statement and
 * the test process keeps its own handlers.
 */
#include <csignal>
#include <thread>

#include <gtest/gtest.h>

#include "platform/desktop/CrashFile.h"
#include "support/TemporaryFolder.h"

namespace {

class CrashFileDeathTest : public testing::Test {
protected:
    void StartReporting() {
        reporter.Start();
        reporter.ReportUncaughtExceptionsAsFatal();
    }

    void ExpectOneReport(const std::string& reason) const {
        std::ifstream file(folder / "crash.txt");
        const std::string report(std::istreambuf_iterator<char>(file), {});
        EXPECT_TRUE(report.starts_with("Crash: " + reason + "\nStack trace:\n")) << report;
        // The last "Crash: " is also the first, so the abort that follows an uncaught exception
        // has not added a second report.
        EXPECT_EQ(report.rfind("Crash: "), 0U);
        EXPECT_NE(report.find("quillo-tests"), std::string::npos) << "no frame of this program";
    }

    TemporaryFolder folder;
    platform::CrashFile reporter{folder.path};
};

TEST_F(CrashFileDeathTest, ASignalIsReportedAndStillEndsTheProcess) {
    EXPECT_EXIT((StartReporting(), std::raise(SIGSEGV)), testing::KilledBySignal(SIGSEGV), "");
    ExpectOneReport("segmentation fault");
}

TEST_F(CrashFileDeathTest, AnUncaughtExceptionIsReportedWithItsReason) {
    // On the main thread GoogleTest would catch the exception itself. On another thread it reaches
    // std::terminate.
    const auto throwElsewhere = [] { std::thread([] { throw std::runtime_error("out of fuel"); }).join(); };
    EXPECT_EXIT((StartReporting(), throwElsewhere()), testing::KilledBySignal(SIGABRT), "");
    ExpectOneReport("uncaught exception: out of fuel");
}

} // namespace
