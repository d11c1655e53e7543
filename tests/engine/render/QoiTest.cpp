/*
 * A small picture is encoded, then decoded at its true size and at wrong ones, which must be
 * refused without writing past the memory given.
 */
#include <vector>

#include <gtest/gtest.h>

#include "bake/Image.h"
#include "engine/render/Qoi.h"

namespace engine {
namespace {

TEST(Qoi, DecodesIntoTheGivenMemoryOnlyAnImageOfTheSizeExpected) {
    bake::Image image(2, 3);
    for (int y = 0; y < 3; ++y) {
        for (int x = 0; x < 2; ++x)
            image.At(x, y) = {static_cast<std::uint8_t>(40 * x), static_cast<std::uint8_t>(y), 9, 255};
    }
    const std::string bytes = image.ToQoi();

    std::vector<Pixel> target(6);
    ASSERT_TRUE(DecodeQoi(bytes, 2, 3, target.data()));
    EXPECT_EQ(target[5], (Pixel{40, 2, 9, 255}));

    constexpr Pixel untouched{1, 2, 3, 4};
    // 3 x 2 has as many pixels as the picture's 2 x 3, so their count alone cannot decide.
    for (const auto& [width, height] : {std::pair{3, 2}, std::pair{2, 2}, std::pair{4, 3}}) {
        // One pixel more than the size asked for stands guard at the end.
        std::vector<Pixel> room(static_cast<std::size_t>(width * height) + 1, untouched);
        EXPECT_FALSE(DecodeQoi(bytes, width, height, room.data())) << width << " x " << height;
        EXPECT_EQ(room.back(), untouched) << "written past the room given for " << width << " x " << height;
    }
    EXPECT_FALSE(DecodeQoi("not an image", 2, 3, target.data()));
}

} // namespace
} // namespace engine
