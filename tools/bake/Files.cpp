/*
 * Reads, writes, lists and prunes files for the bakers, and records dependencies for a build tool.
 * WriteFile leaves a file with the same bytes untouched, so its modification time stands. New
 * contents go to a draft that is then renamed, so a reader finds either the old file or the whole
 * new one.
 */
#include "bake/Files.h"

#include <algorithm>
#include <fstream>
#include <sstream>

#include <unistd.h>

#include "bake/Report.h"

namespace bake {
namespace fs = std::filesystem;

namespace {

std::vector<Path> AllFiles(const Path& folder) {
    std::vector<Path> files;
    // A missing folder counts as empty, not as an error.
    if (!fs::is_directory(folder)) return files;
    for (const auto& entry : fs::recursive_directory_iterator(folder)) {
        if (entry.is_regular_file()) files.push_back(entry.path());
    }
    return files;
}

} // namespace

std::string ReadFile(const Path& file) {
    const std::ifstream in(file, std::ios::binary);
    if (!in) Fail("cannot read {}", file.string());
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return std::move(bytes).str();
}

void WriteFile(const Path& file, std::string_view bytes) {
    if (fs::exists(file) && fs::file_size(file) == bytes.size() && ReadFile(file) == bytes) return;
    fs::create_directories(file.parent_path());
    // The thread id keeps drafts apart when several threads write the same file. The draft sits
    // beside its target, since a rename cannot cross file systems.
    const Path draft = fmt::format("{}.{}.part", file.string(), gettid());
    std::ofstream out(draft, std::ios::binary);
    out << bytes;
    // Closing flushes the last bytes, so a late write error shows in the check below, before the
    // rename.
    out.close();
    if (!out) Fail("cannot write {}", file.string());
    fs::rename(draft, file);
}

std::vector<Path> ListFiles(const Path& folder, std::string_view extension) {
    std::vector<Path> files = AllFiles(folder);
    std::erase_if(files, [&](const Path& file) { return file.extension() != extension; });
    // Directory iteration has no set order, so sorting makes the result repeatable.
    std::ranges::sort(files);
    return files;
}

void RemoveOtherFiles(const Path& folder, const std::set<Path>& wanted) {
    // Paths are compared as written, so wanted must be built from the same folder path. Emptied
    // directories stay.
    for (const Path& file : AllFiles(folder)) {
        if (!wanted.contains(file)) fs::remove(file);
    }
}

// Writes a make-style rule beside the stamp, "stamp: source source ...", with spaces in paths
// escaped. Folders are listed as well as files, so that adding or deleting an entry also makes the
// stamp out of date.
void WriteStamp(const Path& stamp, const std::vector<Path>& sources) {
    const auto escaped = [](const Path& path) {
        std::string text;
        for (const char c : fs::absolute(path).string()) text += c == ' ' ? "\\ " : std::string(1, c);
        return text;
    };
    std::string rule = escaped(stamp) + ":";
    for (const Path& folder : sources) {
        if (!fs::is_directory(folder)) continue;
        std::vector<Path> entries{folder};
        for (const auto& entry : fs::recursive_directory_iterator(folder)) entries.push_back(entry.path());
        std::ranges::sort(entries);
        for (const Path& entry : entries) rule += " \\\n " + escaped(entry);
    }
    WriteFile(stamp.string() + ".d", rule + "\n");
    WriteFile(stamp, "");
    // WriteFile skips a stamp that is already empty, so its time has to be set here.
    fs::last_write_time(stamp, fs::file_time_type::clock::now());
}

} // namespace bake
