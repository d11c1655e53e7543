#pragma once

#include <vector>

#include "bake/Image.h"

namespace bake {

inline constexpr int maxPageSize = 2048;
/// Pixels around each sprite that continue its edge, so that filtering never picks up a neighbour.
inline constexpr int padding = 2;
inline constexpr int maxSpriteSize = maxPageSize - 2 * padding;

struct Piece {
    Image image;
    bool tile = false; // its padding comes from the opposite edge

    // Where `Pack` put it.
    int page = 0, x = 0, y = 0;
};

/// Lays the pieces out on as few pages as it can, each cropped to what is used. None may exceed `maxSpriteSize`.
std::vector<Image> Pack(std::vector<Piece>& pieces);

} // namespace bake
