#include "bake/Packing.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <optional>
#include <utility>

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

/// Places the rectangles one by one in the order given, each where the heuristic puts it.
Layout LayOut(std::vector<stbrp_rect> rects, int pageWidth, int heuristic) {
    stbrp_context packer;
    std::vector<stbrp_node> nodes(pageWidth);
    stbrp_init_target(&packer, pageWidth, maxPageSize, nodes.data(), pageWidth);
    stbrp_setup_heuristic(&packer, heuristic);
    for (stbrp_rect& rect : rects) stbrp_pack_rects(&packer, &rect, 1);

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

std::int64_t PlacedArea(const Layout& layout) {
    std::int64_t area = 0;
    for (const stbrp_rect& rect : layout.placed) area += std::int64_t{rect.w} * rect.h;
    return area;
}

/// A page that holds every rectangle beats one that doesn't; of two that do, the smaller wins, and of two that don't,
/// the one that holds more.
bool Better(const Layout& a, const Layout& b) {
    if (a.leftOver.empty() != b.leftOver.empty()) return a.leftOver.empty();
    if (a.leftOver.empty()) return a.width * a.height < b.width * b.height;
    return PlacedArea(a) > PlacedArea(b);
}

/// The best page, by `Better`, of those that a few orders of placing and both of the packer's heuristics give at a
/// range of widths. It is full-sized if the rectangles need more than one page.
Layout TightestLayout(std::vector<stbrp_rect> rects) {
    constexpr int widthStep = 128;
    const std::array<bool (*)(const stbrp_rect&, const stbrp_rect&), 3> orders = {
        [](const stbrp_rect& a, const stbrp_rect& b) { return std::pair(a.h, a.w) > std::pair(b.h, b.w); },
        [](const stbrp_rect& a, const stbrp_rect& b) { return std::pair(a.w, a.h) > std::pair(b.w, b.h); },
        [](const stbrp_rect& a, const stbrp_rect& b) { return a.w * a.h > b.w * b.h; },
    };
    std::optional<Layout> best;
    for (const auto order : orders) {
        std::ranges::stable_sort(rects, order);
        for (const int heuristic : {STBRP_HEURISTIC_Skyline_BL_sortHeight, STBRP_HEURISTIC_Skyline_BF_sortHeight}) {
            for (int width = maxPageSize; width > 0; width -= widthStep) {
                Layout layout = LayOut(rects, width, heuristic);
                const bool full = !layout.leftOver.empty();
                if (!best || Better(layout, *best)) best = std::move(layout);
                if (full) break;
            }
        }
    }
    return std::move(*best);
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
