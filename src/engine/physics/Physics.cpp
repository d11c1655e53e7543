/*
 * Turns one-off questions about colliders into handles. Circle and ray queries both go through
 * `Contacts::Query`: the circle does not travel, while the ray is a circle of radius 0 that does.
 * `Pick` instead walks `tapColliders` itself and tests each in its object's own space.
 */
#include "engine/physics/Physics.h"

#include "engine/physics/Contacts.h"

namespace engine::Physics {

std::vector<Handle<Collider>> OverlapCircle(Vec2 center, float radius, LayerMask mask) {
    std::vector<Handle<Collider>> found;
    Contacts::Current().Query(center, radius, {0, 0}, mask,
                              [&](Collider& collider, float) { found.emplace_back(collider); });
    return found;
}

Handle<Collider> Raycast(Vec2 origin, Vec2 direction, float distance, LayerMask mask) {
    Handle<Collider> nearest;
    float nearestAt = 0;
    Contacts::Current().Query(origin, 0, Normalized(direction) * distance, mask, [&](Collider& collider, float at) {
        // Query's order need not be by distance, so each hit is compared; on a tie the first
        // visited stays.
        if (nearest && at >= nearestAt) return;
        nearest = collider;
        nearestAt = at;
    });
    return nearest;
}

bool Touch(const Convex& a, const Convex& b) {
    return Contacts::Touch(a, b);
}

Handle<TapCollider> Pick(Vec3 origin, float distance) {
    Handle<TapCollider> nearest;
    Contacts::Current().tapColliders.ForEach([&](TapCollider& collider) {
        const Object& object = *collider.object;
        const float depth = object.Position().z - origin.z;
        const Vec3 scale = object.Scale();
        if (depth < 0 || depth > distance || scale.x == 0 || scale.y == 0) return;
        const Rect area = Rect::Between(collider.offset - collider.size / 2.0f, collider.offset + collider.size / 2.0f);
        if (!area.Contains(object.InverseTransformPoint(origin + Vec3(0, 0, depth)))) return;
        nearest = collider;
        // Shrinking the reach rejects whatever lies deeper from here on; at equal depth the later
        // collider wins.
        distance = depth;
    });
    return nearest;
}

} // namespace engine::Physics
