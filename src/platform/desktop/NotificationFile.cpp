/*
 * Sending and cancelling both rewrite the whole file through a draft, leaving out the old line of
 * that id.
 */
#include "platform/desktop/NotificationFile.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fstream>

namespace platform {

NotificationFile::NotificationFile(const std::string& folder, const engine::Clock& clock)
    : path(folder + "/notifications.txt"), clock(clock) {}

void NotificationFile::SendNotification(const std::string& delay, const std::string& message, int id) {
    // The delay is a number of seconds as text; `std::stod` throws on anything else.
    Replace(id, fmt::format("{}\t{}\t{}\n", id, clock.Local().AddSeconds(std::stod(delay)).ToString(), message));
}

void NotificationFile::Replace(int id, const std::string& line) const {
    const std::string draftPath = path + ".new";
    std::ifstream present(path);
    std::ofstream draft(draftPath);
    for (std::string kept; std::getline(present, kept);) {
        // The tab keeps id 1 from matching the line of id 12.
        if (!kept.starts_with(fmt::format("{}\t", id))) draft << kept << '\n';
    }
    draft << line;
    draft.close();
    // Closing first brings out late write errors, so a draft cut short never replaces the list.
    if (draft && std::rename(draftPath.c_str(), path.c_str()) == 0) return;
    engine::Log::Warning("{} cannot be written: {}", path, std::strerror(errno));
    std::remove(draftPath.c_str());
}

} // namespace platform
