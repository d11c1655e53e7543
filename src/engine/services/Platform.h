#pragma once

#include <map>
#include <string>
#include <typeindex>

#include "engine/core/Log.h"

namespace engine {

/// What a host gives the engine: its folders, its screen, and one implementation of each seam it supports.
/// It and all that it provides outlive the world.
class Platform {
public:
    template <class Seam>
    void Provide(Seam& implementation) {
        seams[typeid(Seam)] = &implementation;
    }

    /// Null when the host has none, as with drawing in a headless run.
    template <class Seam>
    Seam* Find() const {
        const auto found = seams.find(typeid(Seam));
        return found == seams.end() ? nullptr : static_cast<Seam*>(found->second);
    }

    template <class Seam>
    Seam& Get() const {
        Seam* seam = Find<Seam>();
        if (!seam) Fail("the host provides no {}", typeid(Seam).name());
        return *seam;
    }

    std::string assetFolder; ///< the text content
    std::string bakedFolder; ///< atlases and sounds, as the build made them
    std::string dataFolder;  ///< the player's files; empty when nothing may be written

    int screenWidth = 720; ///< pixels
    int screenHeight = 1280;
    bool keepScreenAwake = false;

private:
    std::map<std::type_index, void*> seams;
};

} // namespace engine
