/*
 * Owns a scratch directory under the system's temporary folder: the constructor creates it, names
 * are resolved inside it, and destruction deletes it with its contents.
 */
#pragma once

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>

/// A new, empty folder that is removed with this object.
class TemporaryFolder {
public:
    TemporaryFolder() : path(std::filesystem::temp_directory_path() / "quillo-XXXXXX") {
        // mkdtemp overwrites the X's in place, so path holds the real name from here on.
        if (!mkdtemp(path.data())) throw std::runtime_error("cannot make a temporary folder");
    }
    TemporaryFolder(const TemporaryFolder&) = delete;
    ~TemporaryFolder() {
        // Taking an error code keeps remove_all from throwing out of the destructor when removal
        // fails.
        std::error_code ignored;
        std::filesystem::remove_all(path, ignored);
    }

    std::string operator/(std::string_view name) const { return std::filesystem::path(path) / name; }

    void Write(std::string_view name, std::string_view text) const {
        std::filesystem::create_directories(std::filesystem::path(*this / name).parent_path());
        std::ofstream(*this / name, std::ios::binary) << text;
    }

    std::string path;
};
