#pragma once

#include <functional>
#include <string>
#include <vector>

#include "harness/Game.h"

namespace dev {

/// One picture of `quillo-dev shots`: `setUp` brings a newly launched game to the moment to be shown.
struct Shot {
    std::string name;
    std::function<void(harness::Game&)> setUp;
};

using Shots = std::vector<Shot>;

/// Adds pictures to the command. Define it as a constant in a file under `shots/`.
struct ShotSet {
    using List = void (*)(Shots& shots);

    explicit ShotSet(List list) { All().push_back(list); }

    static std::vector<List>& All() {
        static std::vector<List> lists;
        return lists;
    }
};

} // namespace dev
