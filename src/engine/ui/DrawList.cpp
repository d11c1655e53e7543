/*
 * Merges quads into batches that share a paint, without changing what covers what. Add may split a
 * sliced picture, Place moves and clips the quads and files them under the batch that BatchFor
 * picks, and Flush draws the batches in order. The area kept for each placed piece is what the
 * overlap tests go by.
 */
#include "engine/ui/DrawList.h"

#include <algorithm>
#include <array>

#include "engine/render/Batcher.h"
#include "engine/render/Clipping.h"

namespace engine {

void DrawList::Add(std::span<const Vertex> quads, const Mat4& transform, const Rect& clip, const Paint& paint) {
    constexpr std::size_t corners = 4;
    constexpr std::size_t middle = 4 * corners;
    const Paint whole{paint.texture, paint.material, paint.opaque};
    // The middle is the fifth of nine quads, vertices 16 to 19 of 36. The size is checked because
    // mesh effects may have changed the quads, and the alpha because a faded middle must blend.
    if (paint.opaqueMiddle && !paint.material && quads.size() == 9 * corners && quads[middle].color.a == WhitePixel.a) {
        Place(quads.subspan(middle, corners), transform, clip, {paint.texture, {}, true});
        Place(quads.first(middle), transform, clip, whole);
        Place(quads.subspan(middle + corners), transform, clip, whole);
    } else {
        Place(quads, transform, clip, whole);
    }
}

void DrawList::Place(std::span<const Vertex> quads, const Mat4& transform, const Rect& clip, const Paint& paint) {
    placed.assign(quads.begin(), quads.end());
    // The clip is in world space, so the vertices have to be moved before they are cut.
    for (Vertex& vertex : placed) vertex.position = transform * Vec4{vertex.position, 0, 1};
    ClipQuads(placed, clip);
    if (placed.empty()) return;

    const Rect area = BoundsOf(placed);
    Batch& batch = BatchFor(paint, area);
    batch.quads.insert(batch.quads.end(), placed.begin(), placed.end());
    batch.areas.push_back(area);
}

void DrawList::Flush(Batcher& batcher) {
    for (Batch& batch : std::span{batches}.first(batchCount)) {
        batcher.Draw(batch.quads, Mat4{1}, batch.paint.texture, batch.paint.material, batch.paint.opaque);
        batch.paint = {};
        batch.quads.clear();
        batch.areas.clear();
    }
    batchCount = 0;
}

DrawList::Batch& DrawList::BatchFor(const Paint& paint, const Rect& area) {
    // The earliest batch that will do leaves the most room for what has to cover this graphic.
    Batch* earliest = nullptr;
    // Walks back from the newest batch and stops at the first that overlaps the area, after
    // considering that one too, since quads appended to it still draw over its older ones.
    for (std::size_t i = batchCount; i-- > 0;) {
        if (batches[i].paint == paint) earliest = &batches[i];
        if (std::ranges::any_of(batches[i].areas, [&](const Rect& other) { return other.Overlaps(area); })) break;
    }
    if (earliest) return *earliest;

    if (batchCount == batches.size()) batches.emplace_back();
    batches[batchCount].paint = paint;
    // The reference holds until the next call, which may grow the vector and move its batches.
    return batches[batchCount++];
}

} // namespace engine
