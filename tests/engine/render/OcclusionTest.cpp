#include <gtest/gtest.h>

#include "engine/render/Clipping.h"
#include "engine/render/Occlusion.h"
#include "engine/render/Quads.h"

namespace engine {
namespace {

std::vector<Vertex> QuadOver(const Rect& area) {
    std::vector<Vertex> quad;
    AddQuad(quad, area, {}, WhitePixel);
    return quad;
}

/// How much is left of a backdrop of 8 x 8 that fills the target, and is seen by another camera than the cover.
float AreaLeftBy(const std::vector<Vertex>& cover) {
    Occlusion occlusion;
    occlusion.Add(cover, Mat4{1});
    std::vector<Vertex> quads = QuadOver({-4, -4, 8, 8});
    Mat4 projection{0.25f};
    projection[3][3] = 1;
    occlusion.CutFrom(quads, projection);
    float area = 0;
    for (std::size_t first = 0; first < quads.size(); first += 4) {
        const Rect piece = BoundsOf(std::span{quads}.subspan(first, 4));
        area += piece.width * piece.height;
    }
    return area;
}

TEST(OcclusionTest, CutsAwayOnlyWhatAnUprightQuadCovers) {
    EXPECT_NEAR(AreaLeftBy(QuadOver({-0.5f, -0.75f, 1, 1})), 48, 0.1);
    EXPECT_EQ(AreaLeftBy(QuadOver({-2, -2, 4, 4})), 0);

    std::vector<Vertex> leaning = QuadOver({-1, -1, 2, 2});
    leaning[1].position.x = 0;
    EXPECT_EQ(AreaLeftBy(leaning), 64);
}

} // namespace
} // namespace engine
