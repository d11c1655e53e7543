/*
 * Packs sets of blank images and checks where the pieces land. PiecesOf gives the pieces nothing
 * but a size; Pack returns the pages and leaves each piece's page and position in the piece, which
 * the test then reads back. It checks the number of pages, the borders, the gaps between pieces
 * and how much of the first page is wasted.
 */
#include <algorithm>
#include <vector>

#include <gtest/gtest.h>

#include "bake/Packing.h"

namespace bake {
namespace {

struct Size {
    int width;
    int height;
};

std::vector<Piece> PiecesOf(const std::vector<Size>& sizes) {
    std::vector<Piece> pieces(sizes.size());
    for (std::size_t i = 0; i < sizes.size(); ++i) pieces[i].image = Image(sizes[i].width, sizes[i].height);
    return pieces;
}

TEST(Packing, PiecesKeepApartWithinTheirPagesOnAsFewPagesAsTheyNeed) {
    struct Case {
        const char* name;
        std::vector<Size> sizes;
        std::size_t pages;
        double slack; // at most, the first page's area over that of what it holds, padding included
    };
    const std::vector<Case> cases = {
        // Five large pieces, as behind the title: placed tallest first, they left a page of 1859 rows, not 1488.
        {"few and large", {{1200, 700}, {840, 840}, {936, 507}, {480, 640}, {486, 231}}, 1, 1.3},
        {"more than a page", std::vector<Size>(9, {1000, 1000}), 3, 1.05},
        {"many and small", std::vector<Size>(300, {60, 40}), 1, 1.1},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        std::vector<Piece> pieces = PiecesOf(test.sizes);
        const std::vector<Image> pages = Pack(pieces);
        // Stops the test here on a wrong count, since the checks below look pages up by number and
        // take the first one's size.
        ASSERT_EQ(pages.size(), test.pages);
        double held = 0;
        for (std::size_t i = 0; i < pieces.size(); ++i) {
            const Piece& piece = pieces[i];
            const Image& page = pages.at(piece.page);
            // Only the first page is measured, because a later one may rightly be left part empty.
            if (piece.page == 0)
                held += double(piece.image.Width() + (2 * padding)) * (piece.image.Height() + (2 * padding));
            EXPECT_GE(std::min(piece.x, piece.y), padding);
            EXPECT_LE(piece.x + piece.image.Width() + padding, page.Width());
            EXPECT_LE(piece.y + piece.image.Height() + padding, page.Height());
            for (std::size_t j = 0; j < i; ++j) {
                const Piece& other = pieces[j];
                // Two pieces are apart if they lie on different pages or if one, with its padding,
                // ends before the other's padding begins on some side. That leaves at least twice
                // the padding between the images. The test is symmetric, so comparing with earlier
                // pieces covers each pair.
                const bool apart = piece.page != other.page ||
                                   piece.x + piece.image.Width() + padding <= other.x - padding ||
                                   other.x + other.image.Width() + padding <= piece.x - padding ||
                                   piece.y + piece.image.Height() + padding <= other.y - padding ||
                                   other.y + other.image.Height() + padding <= piece.y - padding;
                EXPECT_TRUE(apart) << "pieces " << i << " and " << j;
            }
        }
        // With a slack of 1.3, pieces that take up 1,000,000 pixels with padding may have a page
        // of at most 1,300,000.
        EXPECT_LE(double(pages.front().Width()) * pages.front().Height(), test.slack * held);
    }
}

} // namespace
} // namespace bake
