#include <algorithm>
#include <iterator>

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

/// How much is left of a backdrop, of 8 x 8 that fills the target unless another is given, seen by another camera
/// than the cover.
float AreaLeftBy(const std::vector<Vertex>& cover, const Rect& backdrop = {-4, -4, 8, 8}) {
    Occlusion occlusion;
    occlusion.Add(cover, Mat4{1});
    std::vector<Vertex> quads = QuadOver(backdrop);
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

TEST(OcclusionTest, CoversThatMeetAlongASideLeaveNoCrackBetweenThem) {
    std::vector<Vertex> door = QuadOver({-2, -2, 4, 2}); // the halves of a shut door
    std::ranges::copy(QuadOver({-2, 0, 4, 2}), std::back_inserter(door));
    EXPECT_EQ(AreaLeftBy(door), 0);

    std::vector<Vertex> apart = QuadOver({-2, -2, 4, 1.9f});
    std::ranges::copy(QuadOver({-2, 0, 4, 2}), std::back_inserter(apart));
    EXPECT_NEAR(AreaLeftBy(apart), 0.1f * 4 * 8, 0.1);
}

TEST(OcclusionTest, ACoverThatReachesTheEdgesOfTheTargetHidesWhatLiesBeyondThemToo) {
    const Rect wider{-6, -4, 12, 8}; // half a target more on either side
    EXPECT_EQ(AreaLeftBy(QuadOver({-1, -1, 2, 2}), wider), 0);
    EXPECT_NEAR(AreaLeftBy(QuadOver({-1, -1, 1.5f, 2}), wider), 4 * 8, 0.1) << "only the edges that it reaches";
}

} // namespace
} // namespace engine
