#pragma once

#include <optional>
#include <span>
#include <vector>

#include "engine/render/Material.h"
#include "engine/render/Vertex.h"

namespace engine {

class Batcher;

/// Gathers a canvas's quads, back to front, into as few batches as it can: a graphic joins an earlier batch of the
/// same paint unless something that it must cover lies in between. A row of labelled buttons is thus two batches.
class DrawList {
public:
    struct Paint {
        TextureRef texture;
        MaterialRef material;
        bool opaque = false;
        bool opaqueMiddle = false; ///< of the nine quads of a sliced picture

        bool operator==(const Paint&) const = default;
    };

    /// Adds quads, moved by `transform` and cut down to `clip`.
    void Add(std::span<const Vertex> quads, const Mat4& transform, const Rect& clip, const Paint& paint);
    /// Draws what was added, and empties the list.
    void Flush(Batcher& batcher);

private:
    struct Batch {
        Paint paint;
        std::vector<Vertex> quads;
        std::vector<Rect> areas;
    };

    void Place(std::span<const Vertex> quads, const Mat4& transform, const Rect& clip, const Paint& paint);
    Batch& BatchFor(const Paint& paint, const Rect& area);

    std::vector<Batch> batches; // those past `batchCount` are kept for their memory
    std::size_t batchCount = 0;
    std::vector<Vertex> placed;
};

} // namespace engine
