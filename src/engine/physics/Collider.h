// Trigger shapes. They lie in the x-y plane, follow their object's place, and touch what the layer table allows.
#pragma once

#include <span>
#include <vector>

#include "engine/core/Roster.h"
#include "engine/scene/TypeInfo.h"

namespace engine {

/// A convex piece of a collider in world space: up to four points, grown by a radius.
struct Convex {
    static constexpr int MaxPoints = 4;

    std::array<Vec2, MaxPoints> points;
    int count = 0;
    float radius = 0;
};

class Collider : public Component {
public:
    static void Describe(TypeInfo<Collider>& type);

    /// The box around it, in world space.
    Rect Bounds();
    /// Its pieces in world space, as of the last contact step or call of Bounds.
    std::span<const Convex> Pieces() const { return pieces; }

    Vec2 offset{0};
    /// For quick shots: it also touches whatever it passed since the last frame. A jump of over 8 units is no flight.
    bool fast = false;

protected:
    Vec2 ToWorld(Vec2 local) const { return object->TransformPoint(Vec3(local + offset, 0)); }

private:
    friend class Contacts;

    virtual void Shape(std::vector<Convex>& into) const = 0;

    void OnEnable() final;
    void OnDisable() final;
    void Reshape();

    RosterSlot slot;
    std::vector<Convex> pieces;
    Rect bounds;
    Vec2 position{0};
    Vec2 travel{0};           ///< since the last frame, when it is fast
    std::uint64_t serial = 0; ///< new at each switching on, 0 while off
    int proxy = -1;
    int proxyLayer = 0;
};

class BoxCollider final : public Collider {
public:
    static void Describe(TypeInfo<BoxCollider>& type);

    Vec2 size{1};

private:
    void Shape(std::vector<Convex>& into) const override;
};

class CircleCollider final : public Collider {
public:
    static void Describe(TypeInfo<CircleCollider>& type);

    float radius = 0.5f;

private:
    void Shape(std::vector<Convex>& into) const override;
};

/// A chain of segments, thickened by a radius. Two points make a capsule.
class EdgeCollider final : public Collider {
public:
    static void Describe(TypeInfo<EdgeCollider>& type);

    std::vector<Vec2> points;
    float radius = 0;

private:
    void Shape(std::vector<Convex>& into) const override;
};

/// A rectangle that a camera's ray can find. It takes no part in contacts.
class TapCollider final : public Component {
public:
    static void Describe(TypeInfo<TapCollider>& type);

    Vec2 size{1};
    Vec2 offset{0};

private:
    void OnEnable() override;
    void OnDisable() override;

    RosterSlot slot;
};

} // namespace engine
