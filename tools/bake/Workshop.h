#pragma once

#include <string>
#include <vector>

#include "bake/Files.h"

namespace bake {

/// A temporary folder in which other programs are run. It is deleted with this object.
class Workshop {
public:
    Workshop();
    ~Workshop();
    Workshop(const Workshop&) = delete;
    Workshop& operator=(const Workshop&) = delete;

    Path operator/(const std::string& name) const { return folder / name; }

    /// Runs a program, without a shell. Fails if it fails or complains.
    void Run(std::vector<std::string> command) const;

private:
    Path folder;
};

} // namespace bake
