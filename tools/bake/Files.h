#pragma once

#include <filesystem>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace bake {

using Path = std::filesystem::path;

std::string ReadFile(const Path& file);

/// Replaces the file in one step, so that no reader sees half of it. A file that already holds `bytes` is left alone.
void WriteFile(const Path& file, std::string_view bytes);

/// The files with that extension at any depth, sorted. A missing folder has none.
std::vector<Path> ListFiles(const Path& folder, std::string_view extension);

/// Deletes every file under `folder` that is not in `wanted`.
void RemoveOtherFiles(const Path& folder, const std::set<Path>& wanted);

/// Touches `stamp`, and writes beside it "<stamp>.d", which tells the build tool that the stamp is made from everything
/// under `sources`, folders too: a folder's time changes when it gains or loses an entry.
void WriteStamp(const Path& stamp, const std::vector<Path>& sources);

} // namespace bake
