#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "bake/Files.h"
#include "bake/Report.h"

namespace bake {

/// A short digest that stands for `text`.
std::string Hash(std::string_view text);

/// Rendered sprites and clips, filed under the hash of their source. Several bakes may share one folder at once.
class Cache {
public:
    Cache(Path folder, Report& report) : folder(std::move(folder)), report(report) {}

    /// The bytes filed under `key`, which `render` makes if there are none yet.
    std::string Fetch(const std::string& key, const std::function<std::string()>& render) const;

private:
    Path folder;
    Report& report;
};

} // namespace bake
