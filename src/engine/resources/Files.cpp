/*
 * Checks and joins content paths, reads whole files and lists folders.
 */
#include "engine/resources/Files.h"

#include <algorithm>
#include <filesystem>
#include <fstream>

#include "engine/core/Log.h"

namespace engine {

namespace fs = std::filesystem;

std::string PathInside(std::string_view folder, std::string_view path) {
    const fs::path relative(path);
    // Whole components are compared, so "a..b" passes while "a/../b" is refused, although it would
    // end up inside.
    const bool climbs = std::find(relative.begin(), relative.end(), "..") != relative.end();
    // Joining a rooted path would discard `folder` altogether.
    if (relative.has_root_path() || climbs || path.find('\0') != std::string_view::npos) {
        Fail("the path \"{}\" leaves its folder", path);
    }
    return fs::path(folder) / relative;
}

bool FileExists(const std::string& path) {
    std::error_code ignored;
    return fs::is_regular_file(path, ignored);
}

std::string ReadFile(const std::string& path) {
    std::error_code error;
    const auto size = fs::file_size(path, error);
    std::string bytes(error ? 0 : size, '\0');
    // A read that yields fewer bytes than the measured size sets the stream's fail state, so a
    // partial file is never returned.
    if (error || !std::ifstream(path, std::ios::binary).read(bytes.data(), std::ssize(bytes))) {
        Fail("cannot read {}", path);
    }
    return bytes;
}

std::vector<std::string> ListFiles(const std::string& folder, std::string_view extension) {
    std::vector<std::string> names;
    std::error_code missing;
    // A folder that cannot be opened gives an empty list.
    for (const auto& entry : fs::recursive_directory_iterator(folder, missing)) {
        if (entry.path().extension() == extension) {
            // Below "scenes", "scenes/caves/first.lua" becomes "caves/first".
            names.push_back(entry.path().lexically_relative(folder).replace_extension());
        }
    }
    // Directory iteration has no specified order, so sorting keeps the result repeatable.
    std::ranges::sort(names);
    return names;
}

} // namespace engine
