/*
 * Runs programs in a temporary folder and turns what goes wrong into failures. A run starts a
 * child process with its output in a log, waits for it, and searches the log before it looks at
 * the exit status.
 */
#include "bake/Workshop.h"

#include <cstdlib>
#include <sstream>

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include "bake/Report.h"

namespace bake {
namespace {

/// The programs still report success after some mistakes, such as a bar of the wrong length.
void CheckComplaints(const std::string& program, const std::string& printed) {
    std::istringstream lines(printed);
    for (std::string line; std::getline(lines, line);) {
        for (const char* complaint : {"FAIL", "Error", "Warning"}) {
            if (line.find(complaint) != std::string::npos) Fail("{} says: {}", program, line);
        }
    }
}

} // namespace

Workshop::Workshop() {
    std::string pattern = std::filesystem::temp_directory_path() / "quillo-bake-XXXXXX";
    // mkdtemp fills in the X's in place, so pattern then holds the real path.
    if (mkdtemp(pattern.data()) == nullptr) Fail("cannot make the folder {}", pattern);
    folder = pattern;
}

Workshop::~Workshop() {
    // With an error code to fill, remove_all does not throw file errors out of the destructor.
    std::error_code ignored;
    std::filesystem::remove_all(folder, ignored);
}

void Workshop::Run(std::vector<std::string> command) const {
    std::vector<char*> arguments;
    arguments.reserve(command.size() + 1);
    for (std::string& word : command) arguments.push_back(word.data());
    // The list must end in null. Its pointers lead into command, which is this function's own
    // copy.
    arguments.push_back(nullptr);

    const Path log = folder / "log";
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // This moves the child alone, and lets commands name their files relative to the folder.
    posix_spawn_file_actions_addchdir_np(&actions, folder.c_str());
    posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, log.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    // Must follow the opening of the log, or stderr would join the old stdout.
    posix_spawn_file_actions_adddup2(&actions, STDOUT_FILENO, STDERR_FILENO);
    pid_t child = 0;
    const int error = posix_spawnp(&child, arguments.front(), &actions, nullptr, arguments.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    if (error != 0) Fail("cannot run {}; is it installed?", command.front());

    int status = 0;
    const bool succeeded = waitpid(child, &status, 0) == child && status == 0;
    // Comes before the check of the status, so that a program's own words win over a bare
    // "failed".
    CheckComplaints(command.front(), ReadFile(log));
    if (!succeeded) Fail("{} failed", command.front());
}

} // namespace bake
