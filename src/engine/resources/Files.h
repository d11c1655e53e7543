#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace engine {

/// `folder`/`path`. Throws when the path is absolute or would lead out of the folder.
std::string PathInside(std::string_view folder, std::string_view path);
bool FileExists(const std::string& path);
/// Throws when the file cannot be read.
std::string ReadFile(const std::string& path);
/// The files below a folder that end in `extension`, as sorted relative paths without it.
std::vector<std::string> ListFiles(const std::string& folder, std::string_view extension);

} // namespace engine
