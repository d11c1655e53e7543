#include "engine/render/SpriteGroup.h"

#include <algorithm>
#include <limits>

#include "engine/render/Batcher.h"
#include "engine/render/Quads.h"
#include "engine/scene/TypeInfo.h"

namespace engine {
namespace {

constexpr std::size_t Corners = 4;
constexpr float SlowPath = 3.5f; // what a picture costs to draw turned, shrunk or tinted, against upright and unscaled

const Registered<SpriteGroup> registered;

} // namespace

void SpriteGroup::Member::Describe(TypeInfo<Member>& type) {
    type.Field("sprite", &Member::sprite);
    type.Field("position", &Member::position);
    type.Field("rotation", &Member::rotation);
    type.Field("scale", &Member::scale);
    type.Field("color", &Member::color);
}

void SpriteGroup::Describe(TypeInfo<SpriteGroup>& type) {
    type.Inherit<Renderer>();
    type.Field("members", &SpriteGroup::members);
}

void SpriteGroup::OnCreate() {
    std::erase_if(members, [](const Member& member) { return !member.sprite; });
    Vec2 min(std::numeric_limits<float>::max());
    Vec2 max = -min;
    for (const Member& member : members) {
        const Pixel color = Premultiply(member.color, false);
        AddQuad(quads, member.sprite->box, member.sprite->uv, color);
        shownFrom.push_back(shown.size());
        if (member.rotation == 0) {
            AddShownParts(shown, *member.sprite, member.sprite->box, color);
        } else {
            AddQuad(shown, member.sprite->box, member.sprite->uv, color);
        }
        const Quat turn = RotationZ(member.rotation);
        const auto place = [&](Vertex& corner) {
            corner.position = member.position + Vec2(turn * Vec3(corner.position * member.scale / PixelsPerUnit, 0));
        };
        for (Vertex& corner : std::span(quads).last(Corners)) {
            place(corner);
            min = glm::min(min, corner.position);
            max = glm::max(max, corner.position);
        }
        std::ranges::for_each(std::span(shown).subspan(shownFrom.back()), place);
    }
    shownFrom.push_back(shown.size());
    if (!members.empty()) area = Rect::Between(min, max);
    // One picture of the whole area pays when the members, drawn the slow way where they are turned, shrunk or tinted,
    // would cost more. Opaque members are kept as they are: they need no blending and hide what lies under them, and a
    // picture of them would do neither.
    float cost = 0;
    for (const Member& member : members) {
        if (member.sprite->opaque && member.color.a >= 1) return;
        const Vec2 scale = glm::abs(member.scale);
        const bool slow = member.rotation != 0 || scale.x < 1 || scale.y < 1 || member.color != Color{1, 1, 1, 1};
        cost += member.sprite->box.width * member.sprite->box.height * scale.x * scale.y * (slow ? SlowPath : 1);
    }
    flattens = cost > area.width * area.height * PixelsPerUnit * PixelsPerUnit;
}

void SpriteGroup::Draw(Batcher& batcher) const {
    const Mat4 transform = object->LocalToWorld();
    const auto paint = [&](const Mat4& into) { DrawMembers(batcher, into); };
    if (flattens && !material && batcher.DrawFlat(flat, area, transform, paint)) return;
    paint(batcher.AtWholePixels(transform));
}

void SpriteGroup::DrawMembers(Batcher& batcher, const Mat4& transform) const {
    const bool upright = KeepsUpright(transform);
    for (std::size_t i = 0; i < members.size(); ++i) {
        const Sprite& sprite = *members[i].sprite;
        const bool opaque = sprite.opaque && members[i].color.a >= 1 && !material;
        const std::span<const Vertex> member =
            upright ? std::span(shown).subspan(shownFrom[i], shownFrom[i + 1] - shownFrom[i])
                    : std::span(quads).subspan(i * Corners, Corners);
        batcher.Draw(member, transform, sprite.texture, material, opaque);
    }
}

} // namespace engine
