// Questions about the colliders that are switched on.
#pragma once

#include <vector>

#include "engine/physics/Collider.h"
#include "engine/scene/Layers.h"

namespace engine::Physics {

std::vector<Handle<Collider>> OverlapCircle(Vec2 center, float radius, LayerMask mask = {});
/// The first collider along a ray in the x-y plane; empty when there is none.
Handle<Collider> Raycast(Vec2 origin, Vec2 direction, float distance, LayerMask mask = {});
/// Whether two pieces touch or overlap.
bool Touch(const Convex& a, const Convex& b);
/// The nearest TapCollider along +z from `origin`, which a camera gives for a screen point; empty when there is none.
Handle<TapCollider> Pick(Vec3 origin, float distance);

} // namespace engine::Physics
