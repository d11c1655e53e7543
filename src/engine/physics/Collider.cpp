/*
 * Turns each kind of collider into convex pieces in world space and enters it in the world's
 * contacts while it is enabled. Reshape asks the concrete class for its pieces through Shape, then
 * draws the bounds around them. The contact step and Bounds both go through it. Tap colliders have
 * no pieces and join a roster of their own.
 */
#include "engine/physics/Collider.h"

#include <limits>

#include "engine/physics/Contacts.h"

namespace engine {
namespace {

const Registered<BoxCollider, CircleCollider, EdgeCollider, TapCollider> registered;

/// A circle stays a circle: it grows by the larger of its object's two scales.
float WorldRadius(const Object& object, float radius) {
    // The first two columns are the object's x and y axes in the world, so their lengths are its
    // scales: 2 and 3 turn a radius of 0.5 into 1.5.
    const Mat4& place = object.LocalToWorld();
    return radius * std::sqrt(std::max(glm::dot(place[0], place[0]), glm::dot(place[1], place[1])));
}

} // namespace

void Collider::Describe(TypeInfo<Collider>& type) {
    type.Field("offset", &Collider::offset);
    type.Field("fast", &Collider::fast);
}

Rect Collider::Bounds() {
    // Rebuilt at each call, as the object may have moved since the contact step. Contacts::Query
    // relies on this to bring the pieces up to date.
    Reshape();
    return bounds;
}

void Collider::OnEnable() {
    Contacts::Current().Add(*this);
}

void Collider::OnDisable() {
    Contacts::Current().Remove(*this);
}

void Collider::Reshape() {
    pieces.clear();
    Shape(pieces);
    // Starts inside out, so that the first point sets both corners. Without pieces it would stay
    // so, hence the empty rectangle below.
    Vec2 min(std::numeric_limits<float>::max());
    Vec2 max = -min;
    for (const Convex& piece : pieces) {
        for (const Vec2& point : std::span(piece.points).first(piece.count)) {
            min = glm::min(min, point - piece.radius);
            max = glm::max(max, point + piece.radius);
        }
    }
    bounds = pieces.empty() ? Rect() : Rect::Between(min, max);
}

void BoxCollider::Describe(TypeInfo<BoxCollider>& type) {
    type.Inherit<Collider>();
    type.Field("size", &BoxCollider::size);
}

void BoxCollider::Shape(std::vector<Convex>& into) const {
    const Vec2 center = ToWorld({0, 0});
    // Half the box's extent along the object's own axes. The columns carry rotation and scale but
    // no translation, which is already in the center.
    const Vec2 right = object->LocalToWorld()[0] * (size.x / 2);
    const Vec2 up = object->LocalToWorld()[1] * (size.y / 2);
    into.push_back({{center - right - up, center + right - up, center + right + up, center - right + up}, 4});
}

void CircleCollider::Describe(TypeInfo<CircleCollider>& type) {
    type.Inherit<Collider>();
    type.Field("radius", &CircleCollider::radius);
}

void CircleCollider::Shape(std::vector<Convex>& into) const {
    into.push_back({{ToWorld({0, 0})}, 1, WorldRadius(*object, radius)});
}

void EdgeCollider::Describe(TypeInfo<EdgeCollider>& type) {
    type.Inherit<Collider>();
    type.Field("points", &EdgeCollider::points);
    type.Field("radius", &EdgeCollider::radius);
}

void EdgeCollider::Shape(std::vector<Convex>& into) const {
    // Neighbouring segments share a point, so three points give two pieces. Fewer than two points
    // give none, and the collider touches nothing.
    for (std::size_t i = 1; i < points.size(); ++i) {
        into.push_back({{ToWorld(points[i - 1]), ToWorld(points[i])}, 2, WorldRadius(*object, radius)});
    }
}

void TapCollider::Describe(TypeInfo<TapCollider>& type) {
    type.Field("size", &TapCollider::size);
    type.Field("offset", &TapCollider::offset);
}

void TapCollider::OnEnable() {
    Contacts::Current().tapColliders.Add(*this, slot);
}

void TapCollider::OnDisable() {
    Contacts::Current().tapColliders.Remove(slot);
}

} // namespace engine
