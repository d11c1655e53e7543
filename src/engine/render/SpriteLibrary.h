#pragma once

#include <map>
#include <vector>

#include "engine/render/Sprite.h"

namespace engine {

/// The baked atlases. It reads only their index; a page is decoded when it is first drawn.
class SpriteLibrary {
public:
    static SpriteLibrary& Current();

    SpriteLibrary();

    SpriteRef Find(std::string_view name) const;
    /// Empty when there is no such atlas.
    std::vector<TextureRef> PagesOf(const std::string& atlas) const;

private:
    std::map<std::string, SpriteRef, std::less<>> sprites;
};

} // namespace engine
