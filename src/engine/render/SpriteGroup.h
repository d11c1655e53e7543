#pragma once

#include <optional>
#include <vector>

#include "engine/render/Batcher.h"
#include "engine/render/Renderer.h"
#include "engine/render/Sprite.h"
#include "engine/render/Vertex.h"

namespace engine {

/// Many sprites that never move against each other, drawn in the order listed. Scenery built this way costs one
/// object, and one visibility test a frame. Where its members would be dear to draw one by one, and while it stays
/// upright and has no material, it is drawn once into a picture of its own and shown from that. Drawn member by member
/// at a pixel of art to a pixel of the target, it stands on whole pixels. Drawn upright, its unturned members are drawn
/// only in the parts of them that show. A member may be cut down to a rectangle of the group's space.
class SpriteGroup final : public Renderer {
public:
    struct Member {
        static void Describe(TypeInfo<Member>& type);

        SpriteRef sprite;
        Vec2 position{0};
        float rotation = 0;
        Vec2 scale{1};
        Color color;
        std::optional<Rect> clip; ///< in the group's space: only what lies inside is drawn
    };

    static void Describe(TypeInfo<SpriteGroup>& type);

    Rect Bounds() const override { return ToWorld(area); }
    void Draw(Batcher& batcher) const override;

    const std::vector<Member>& Members() const { return members; }

private:
    void OnCreate() override;
    void DrawMembers(Batcher& batcher, const Mat4& transform) const;

    std::vector<Member> members;
    std::vector<Vertex> quads;          ///< the members, in the object's space
    std::vector<std::size_t> quadsFrom; ///< where each member begins in `quads`, and where the last one ends
    std::vector<Vertex> shown;          ///< the parts of the members that show, for drawing upright
    std::vector<std::size_t> shownFrom; ///< the same for `shown`
    Rect area;
    bool flattens = false;
    mutable FlatPicture flat;
};

} // namespace engine
