#include "bake/Packing.h"

#include <algorithm>

#include <stb_rect_pack.h>

namespace bake {
namespace {

/// One page's worth of placed rectangles, and those that didn't fit.
struct Layout {
    std::vector<stbrp_rect> placed;
    std::vector<stbrp_rect> leftOver;
    int width = 0;
    int height = 0;
};

Layout LayOut(std::vector<stbrp_rect> rects, int pageWidth) {
    stbrp_context packer;
    std::vector<stbrp_node> nodes(pageWidth);
    stbrp_init_target(&packer, pageWidth, maxPageSize, nodes.data(), pageWidth);
    stbrp_pack_rects(&packer, rects.data(), static_cast<int>(rects.size()));

    Layout layout;
    for (const stbrp_rect& rect : rects) {
        if (!rect.was_packed) {
            layout.leftOver.push_back(rect);
            continue;
        }
        layout.placed.push_back(rect);
        layout.width = std::max(layout.width, rect.x + rect.w);
        layout.height = std::max(layout.height, rect.y + rect.h);
    }
    return layout;
}

/// A full page if the rectangles need more than one; otherwise the smallest that holds them all.
Layout TightestLayout(const std::vector<stbrp_rect>& rects) {
    constexpr int widthStep = 128;
    Layout best = LayOut(rects, maxPageSize);
    for (int width = maxPageSize - widthStep; width > 0; width -= widthStep) {
        Layout layout = LayOut(rects, width);
        if (!layout.leftOver.empty()) break;
        if (layout.width * layout.height < best.width * best.height) best = std::move(layout);
    }
    return best;
}

void Paste(const Piece& piece, Image& page) {
    const Image& image = piece.image;
    const auto inside = [&](int at, int size) {
        return piece.tile ? (at + padding * size) % size : std::clamp(at, 0, size - 1);
    };
    for (int y = -padding; y < image.Height() + padding; ++y) {
        const int sourceY = inside(y, image.Height());
        for (int x = -padding; x < image.Width() + padding; ++x) {
            page.At(piece.x + x, piece.y + y) = image.At(inside(x, image.Width()), sourceY);
        }
    }
}

} // namespace

std::vector<Image> Pack(std::vector<Piece>& pieces) {
    std::vector<stbrp_rect> rects(pieces.size());
    for (std::size_t i = 0; i < pieces.size(); ++i) {
        rects[i].id = static_cast<int>(i);
        rects[i].w = pieces[i].image.Width() + 2 * padding;
        rects[i].h = pieces[i].image.Height() + 2 * padding;
    }

    std::vector<Image> pages;
    while (!rects.empty()) {
        Layout layout = TightestLayout(rects);
        Image page(layout.width, layout.height);
        for (const stbrp_rect& rect : layout.placed) {
            Piece& piece = pieces[rect.id];
            piece.page = static_cast<int>(pages.size());
            piece.x = rect.x + padding;
            piece.y = rect.y + padding;
            Paste(piece, page);
        }
        pages.push_back(std::move(page));
        rects = std::move(layout.leftOver);
    }
    return pages;
}

} // namespace bake
