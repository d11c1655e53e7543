#pragma once

#include <array>
#include <memory>
#include <optional>
#include <vector>

#include "engine/physics/Collider.h"
#include "engine/resources/Settings.h"
#include "engine/scene/Layers.h"
#include "engine/scene/World.h"

class b2DynamicTree;

namespace engine {

/// Finds the colliders that touch, and tells their objects when they enter, stay and exit.
class Contacts final : public System {
public:
    static Contacts& Current();

    Contacts();
    ~Contacts() override;

    void Add(Collider& collider);
    void Remove(Collider& collider);
    void Step(Phase phase) override;

    /// Calls `visit` for each collider that a circle touches as it moves by `travel`, with the fraction of the way at
    /// which it first does.
    void Query(Vec2 center, float radius, Vec2 travel, LayerMask mask,
               const std::function<void(Collider&, float)>& visit);

    /// Whether two pieces touch or overlap.
    static bool Touch(const Convex& a, const Convex& b);

    Roster<TapCollider> tapColliders;

private:
    struct Pair {
        bool operator<(const Pair& other) const { return serials < other.serials; }
        bool IsIntact() const;

        std::pair<std::uint64_t, std::uint64_t> serials;
        Handle<Collider> first, second;
    };
    struct Layer {
        std::unique_ptr<b2DynamicTree> tree;
        std::vector<Collider*> members; ///< as of this frame
    };

    void Track(Collider& collider);
    void DropProxy(Collider& collider);
    void FindPairs(std::vector<Pair>& found);
    static void FindPairs(const Layer& few, const Layer& many, std::vector<Pair>& found);
    static bool Touch(const Collider& a, const Collider& b);
    static void Deliver(const Pair& pair, void (Behaviour::*callback)(Collider&));
    static void DeliverExit(const Pair& pair);

    Roster<Collider> colliders;
    std::array<Layer, Settings::MaxLayers> layers;
    std::vector<Pair> touching; ///< sorted
    std::uint64_t lastSerial = 0;
};

} // namespace engine
