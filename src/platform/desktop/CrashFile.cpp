#include "platform/desktop/CrashFile.h"

#include <array>
#include <climits>
#include <csignal>
#include <cstdlib>
#include <exception>
#include <filesystem>
#include <utility>

#include <execinfo.h>
#include <fcntl.h>
#include <unistd.h>

namespace platform {
namespace {

// A signal handler may not allocate, so all that a report needs is set aside beforehand.
std::array<char, PATH_MAX> reportPath;
std::array<void*, 64> frames;
std::array<char, std::size_t{64} * 1024> handlerStack; // for when the real one has overflowed

constexpr std::array<std::pair<int, std::string_view>, 5> FatalSignals{{
    {SIGSEGV, "segmentation fault"},
    {SIGBUS, "bus error"},
    {SIGFPE, "arithmetic error"},
    {SIGILL, "illegal instruction"},
    {SIGABRT, "abort"},
}};

void WriteReport(std::string_view reason, std::string_view detail = {}) {
    const int file = open(reportPath.data(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, S_IRUSR | S_IWUSR);
    if (file < 0) return;
    for (const std::string_view part : {{"Crash: "}, reason, detail, {"\nStack trace:\n"}}) {
        if (write(file, part.data(), part.size()) < 0) break;
    }
    backtrace_symbols_fd(frames.data(), backtrace(frames.data(), frames.size()), file);
    close(file);
}

void OnFatalSignal(int number) {
    for (const auto& [signal, reason] : FatalSignals) {
        if (signal == number) WriteReport(reason);
    }
    std::raise(number); // the handler has been reset, so this ends the process as the signal would have
}

[[noreturn]] void OnTerminate() {
    try {
        if (const std::exception_ptr thrown = std::current_exception()) std::rethrow_exception(thrown);
        WriteReport("terminated");
    } catch (const std::exception& failure) {
        WriteReport("uncaught exception: ", failure.what());
    } catch (...) {
        WriteReport("uncaught exception");
    }
    std::signal(SIGABRT, SIG_DFL); // one report is enough
    std::abort();
}

} // namespace

void CrashFile::CheckAndFixDependencies(std::function<void(std::string_view status)> onChecked) {
    std::error_code ignored;
    std::filesystem::create_directories(folder, ignored);
    onChecked(access(folder.c_str(), W_OK) == 0 ? Available : "folder not writable");
}

void CrashFile::Start() {
    reportPath.fill('\0');
    (folder + "/crash.txt").copy(reportPath.data(), reportPath.size() - 1);
    backtrace(frames.data(), 1); // the first call loads the unwinder, which a handler must not do

    const stack_t stack{.ss_sp = handlerStack.data(), .ss_flags = 0, .ss_size = handlerStack.size()};
    sigaltstack(&stack, nullptr);
    struct sigaction action {};
    action.sa_handler = OnFatalSignal;
    action.sa_flags = static_cast<int>(SA_ONSTACK | SA_RESETHAND);
    for (const auto& fatal : FatalSignals) sigaction(fatal.first, &action, nullptr);
}

void CrashFile::ReportUncaughtExceptionsAsFatal() {
    std::set_terminate(OnTerminate);
}

} // namespace platform
