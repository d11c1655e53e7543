/*
 * Lays out a group's sprites once, when it is created, and afterwards only draws the stored
 * vertices. Two lists are kept in the object's space: whole quads for any transform, and the parts
 * that show for upright ones. The offsets into them run parallel to `members`, so the members must
 * not change after `OnCreate`. `Draw` tries the flat picture first and falls back to drawing
 * member by member.
 */
#include "engine/render/SpriteGroup.h"

#include <algorithm>

#include "engine/render/Batcher.h"
#include "engine/render/Clipping.h"
#include "engine/render/Quads.h"
#include "engine/scene/TypeInfo.h"

namespace engine {
namespace {

constexpr float SlowPath = 3.5f; // what a picture costs to draw turned, shrunk or tinted, against upright and unscaled

const Registered<SpriteGroup> registered;

} // namespace

void SpriteGroup::Member::Describe(TypeInfo<Member>& type) {
    type.Field("sprite", &Member::sprite);
    type.Field("position", &Member::position);
    type.Field("rotation", &Member::rotation);
    type.Field("scale", &Member::scale);
    type.Field("color", &Member::color);
    type.Field("clip", &Member::clip);
}

void SpriteGroup::Describe(TypeInfo<SpriteGroup>& type) {
    type.Inherit<Renderer>();
    type.Field("members", &SpriteGroup::members);
}

void SpriteGroup::OnCreate() {
    // Goes first, since the offsets below are matched to members by index, and `DrawMembers`
    // follows each sprite without a test.
    std::erase_if(members, [](const Member& member) { return !member.sprite; });
    // One picture of the whole area pays when the members, drawn the slow way where they are turned, shrunk or tinted,
    // would cost more. The picture is opaque where opaque members cover it, so it hides what lies under them as they
    // would; of opaque members alone it would only be a copy.
    float cost = 0;
    bool blends = false;
    for (const Member& member : members) {
        const Pixel color = Premultiply(member.color, false);
        quadsFrom.push_back(quads.size());
        AddQuad(quads, member.sprite->box, member.sprite->uv, color);
        shownFrom.push_back(shown.size());
        // A turned member tilts its parts even in an upright group, so it is laid whole.
        if (member.rotation == 0) {
            AddShownParts(shown, *member.sprite, member.sprite->box, color);
        } else {
            AddQuad(shown, member.sprite->box, member.sprite->uv, color);
        }
        const Quat turn = RotationZ(member.rotation);
        // Takes the vertices from `from` on out of reference pixels into the group's space:
        // scaled, turned, then moved. At a scale of 2, a corner 32 pixels out lands 32 * 2 / 28.44
        // = 2.25 units from the member's position.
        const auto place = [&](std::vector<Vertex>& list, std::size_t from) {
            for (Vertex& corner : std::span(list).subspan(from)) {
                corner.position =
                    member.position + Vec2(turn * Vec3(corner.position * member.scale / PixelsPerUnit, 0));
            }
            if (!member.clip) return;
            // Only this member's vertices may be cut, so they are taken out and put back at the
            // end of the list. Their number may change, which is why offsets are stored and not
            // worked out from the index.
            std::vector<Vertex> cut(list.begin() + static_cast<std::ptrdiff_t>(from), list.end());
            ClipQuads(cut, *member.clip);
            list.resize(from);
            list.insert(list.end(), cut.begin(), cut.end());
        };
        place(quads, quadsFrom.back());
        place(shown, shownFrom.back());

        // The sign only mirrors, so -1 does not count as shrunk.
        const Vec2 scale = glm::abs(member.scale);
        const bool slow = member.rotation != 0 || scale.x < 1 || scale.y < 1 || member.color != Color{1, 1, 1, 1};
        // The area is measured after clipping. A turned member covering 4 square units counts as
        // 14.
        cost += AreaOf(std::span(quads).subspan(quadsFrom.back())) * (slow ? SlowPath : 1);
        blends = blends || !member.sprite->opaque || member.color.a < 1;
    }
    // The closing entries let the last member find its end like the others.
    quadsFrom.push_back(quads.size());
    shownFrom.push_back(shown.size());
    if (quads.empty()) return;
    area = BoundsOf(quads);
    // In an area of 100, upright members covering 60 and a turned one covering 20 cost 60 + 70 =
    // 130, so the group is flattened if anything in it blends.
    flattens = blends && cost > area.width * area.height;
}

void SpriteGroup::Draw(Batcher& batcher) const {
    const Mat4 transform = object->LocalToWorld();
    const auto paint = [&](const Mat4& into) { DrawMembers(batcher, into); };
    if (flattens && !material && batcher.DrawFlat(flat, area, transform, paint)) return;
    // Also reached when `DrawFlat` declines.
    paint(batcher.AtWholePixels(transform));
}

void SpriteGroup::DrawMembers(Batcher& batcher, const Mat4& transform) const {
    const bool upright = KeepsUpright(transform);
    for (std::size_t i = 0; i < members.size(); ++i) {
        const Sprite& sprite = *members[i].sprite;
        // A see-through tint or a material of its own can let what lies beneath show, even where
        // the sprite is solid.
        const bool opaque = sprite.opaque && members[i].color.a >= 1 && !material;
        // With offsets 0, 8, 12, the second member is vertices 8 to 11.
        const std::span<const Vertex> member =
            upright ? std::span(shown).subspan(shownFrom[i], shownFrom[i + 1] - shownFrom[i])
                    : std::span(quads).subspan(quadsFrom[i], quadsFrom[i + 1] - quadsFrom[i]);
        batcher.Draw(member, transform, sprite.texture, material, opaque);
    }
}

} // namespace engine
