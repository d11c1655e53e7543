/*
 * Works out colour blends, limited steps and rotations, with angles in degrees outside and in
 * radians only around the trigonometric calls.
 */
#include "engine/core/Math.h"

namespace engine {

Color Lerp(const Color& from, const Color& to, float t) {
    return {Lerp(from.r, to.r, t), Lerp(from.g, to.g, t), Lerp(from.b, to.b, t), Lerp(from.a, to.a, t)};
}

float MoveTowards(float from, float to, float maxStep) {
    return std::abs(to - from) <= maxStep ? to : from + std::copysign(maxStep, to - from);
}

Vec3 MoveTowards(Vec3 from, Vec3 to, float maxStep) {
    const float distance = glm::distance(from, to);
    return distance <= maxStep || distance == 0 ? to : from + (to - from) * (maxStep / distance);
}

float AngleOf(Vec2 direction) {
    return Degrees(std::atan2(direction.y, direction.x));
}

Vec2 DirectionOf(float degrees) {
    return {std::cos(Radians(degrees)), std::sin(Radians(degrees))};
}

float SignedAngle(Vec2 from, Vec2 to) {
    // The dot and cross products are the cosine and sine scaled by the same lengths, so neither
    // vector need be a unit: (1, 0) to (0, 2) gives atan2(2, 0), which is 90 degrees.
    return AngleOf({glm::dot(from, to), from.x * to.y - from.y * to.x});
}

Quat RotationZ(float degrees) {
    // A quaternion holds half its angle: 90 degrees gives w and z of about 0.707.
    const Vec2 half = DirectionOf(degrees / 2);
    return {half.x, 0, 0, half.y};
}

Quat Euler(Vec3 degrees) {
    if (degrees.x == 0 && degrees.y == 0) return RotationZ(degrees.z);
    return glm::angleAxis(Radians(degrees.y), Vec3(0, 1, 0)) * glm::angleAxis(Radians(degrees.x), Vec3(1, 0, 0)) *
           RotationZ(degrees.z);
}

Vec3 EulerAngles(const Quat& rotation) {
    // Adding 360 first lifts negative angles, so -90 becomes 270.
    const auto wrap = [](float radians) { return std::fmod(Degrees(radians) + 360, 360.0f); };
    const glm::mat3 m = glm::mat3_cast(rotation);
    // Rounding can push the sine just past 1, where asin would give NaN; hence the clamp.
    return {wrap(std::asin(std::clamp(-m[2][1], -1.0f, 1.0f))), wrap(std::atan2(m[2][0], m[2][2])),
            wrap(std::atan2(m[0][1], m[1][1]))};
}

Quat Slerp(const Quat& from, const Quat& to, float t) {
    return glm::normalize(glm::slerp(from, to, Clamp01(t)));
}

Quat RotateTowards(const Quat& from, const Quat& to, float maxDegrees) {
    // The dot product is the cosine of half the angle. Its sign is dropped because a quaternion
    // and its negative are the same rotation.
    const float angle = Degrees(2 * std::acos(std::min(std::abs(glm::dot(from, to)), 1.0f)));
    return angle <= maxDegrees ? to : Slerp(from, to, maxDegrees / angle);
}

} // namespace engine
