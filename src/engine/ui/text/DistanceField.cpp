#include "engine/ui/text/DistanceField.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace engine {
namespace {

constexpr float Far = std::numeric_limits<float>::infinity();

float Square(int value) {
    return static_cast<float>(value * value);
}

/// Finds, for each place on a line, its nearest seed, a seed costing the square of the way to it plus its own cost
/// (`Far` where there is no seed). After Felzenszwalb and Huttenlocher: the lower envelope of a parabola for each seed.
class Envelope {
public:
    /// Gives -1 everywhere when the line has no seed.
    void Nearest(std::span<const float> cost, std::span<int> nearest) {
        const int count = static_cast<int>(cost.size());
        seeds.resize(cost.size());
        starts.resize(cost.size() + 1);
        // Where the parabolas of seeds p and q cross.
        const auto crossing = [&](int p, int q) {
            return (cost[q] + Square(q) - cost[p] - Square(p)) / static_cast<float>(2 * (q - p));
        };
        int last = -1;
        for (int q = 0; q < count; ++q) {
            if (cost[q] == Far) continue;
            if (last < 0) {
                seeds[0] = q;
                starts[0] = -Far;
                last = 0;
                continue;
            }
            float start = crossing(seeds[last], q);
            while (start <= starts[last]) start = crossing(seeds[--last], q);
            seeds[++last] = q;
            starts[last] = start;
        }
        if (last < 0) {
            std::ranges::fill(nearest, -1);
            return;
        }
        starts[last + 1] = Far;
        for (int x = 0, at = 0; x < count; ++x) {
            while (starts[at + 1] < static_cast<float>(x)) ++at;
            nearest[x] = seeds[at];
        }
    }

private:
    std::vector<int> seeds;
    std::vector<float> starts; // of each seed's stretch of the envelope
};

/// For each texel of a `width` x `height` grid, the index of the nearest seed, or -1 when there is none: the nearest
/// in each column first, then the nearest of those along each row.
std::vector<int> NearestSeeds(const std::vector<bool>& isSeed, int width, int height) {
    const auto longest = static_cast<std::size_t>(std::max(width, height));
    std::vector<float> cost(longest);
    std::vector<int> found(longest);
    Envelope envelope;

    std::vector<int> rowOf(isSeed.size());
    for (int x = 0; x < width; ++x) {
        for (int y = 0; y < height; ++y) cost[y] = isSeed[(y * width) + x] ? 0 : Far;
        envelope.Nearest(std::span(cost).first(height), std::span(found).first(height));
        for (int y = 0; y < height; ++y) rowOf[(y * width) + x] = found[y];
    }
    std::vector<int> nearest(isSeed.size());
    for (int y = 0; y < height; ++y) {
        const int* rows = &rowOf[static_cast<std::size_t>(y) * width];
        for (int x = 0; x < width; ++x) cost[x] = rows[x] < 0 ? Far : Square(rows[x] - y);
        envelope.Nearest(std::span(cost).first(width), std::span(found).first(width));
        for (int x = 0; x < width; ++x) {
            nearest[(y * width) + x] = found[x] < 0 ? -1 : (rows[found[x]] * width) + found[x];
        }
    }
    return nearest;
}

} // namespace

std::vector<std::uint8_t> DistanceField(const Coverage& letter, int reach) {
    const int width = letter.width + (2 * reach);
    const int height = letter.height + (2 * reach);
    const auto size = static_cast<std::size_t>(width) * height;
    std::vector<float> covered(size);
    for (int y = 0; y < letter.height; ++y) {
        for (int x = 0; x < letter.width; ++x) {
            covered[((y + reach) * width) + x + reach] = letter.bytes[(y * letter.pitch) + x] / 255.0f;
        }
    }
    std::vector<bool> touched(size);
    std::vector<bool> open(size);
    for (std::size_t i = 0; i < size; ++i) {
        touched[i] = covered[i] > 0;
        open[i] = covered[i] < 1;
    }
    const std::vector<int> toLetter = NearestSeeds(touched, width, height);
    const std::vector<int> toOutside = NearestSeeds(open, width, height);

    // The edge lies 0.5 - coverage beyond a texel's centre, away from the letter. A texel outside is measured to the
    // edge in the texel of the letter nearest to it, or in one of that texel's neighbours if that edge is nearer; one
    // inside likewise, to the edge in the nearest texel that is not wholly covered (`side` -1).
    const auto toEdge = [&](int x, int y, int seed, float side) {
        if (seed < 0) return Far;
        const int seedX = seed % width;
        const int seedY = seed / width;
        float nearest = Far;
        for (int aroundY = std::max(0, seedY - 1); aroundY <= std::min(height - 1, seedY + 1); ++aroundY) {
            for (int aroundX = std::max(0, seedX - 1); aroundX <= std::min(width - 1, seedX + 1); ++aroundX) {
                const float coverage = covered[(aroundY * width) + aroundX];
                if (side > 0 ? coverage <= 0 : coverage >= 1) continue;
                const float way = std::sqrt(Square(aroundX - x) + Square(aroundY - y));
                nearest = std::min(nearest, way + (side * (0.5f - coverage)));
            }
        }
        return nearest;
    };

    std::vector<std::uint8_t> field(size);
    const float levelsPerTexel = 128.0f / static_cast<float>(reach);
    for (int y = 0, i = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x, ++i) {
            const float coverage = covered[i];
            float inward = coverage - 0.5f; // texels from the edge, inward
            if (coverage <= 0) inward = -toEdge(x, y, toLetter[i], 1);
            if (coverage >= 1) inward = toEdge(x, y, toOutside[i], -1);
            field[i] = static_cast<std::uint8_t>(std::clamp(std::round(128 + (inward * levelsPerTexel)), 0.0f, 255.0f));
        }
    }
    return field;
}

} // namespace engine
