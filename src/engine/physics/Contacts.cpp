/*
 * Finds the colliders that touch in each frame and tells the behaviours on their objects when a
 * contact begins, lasts and ends. Step has FindPairs bring every collider up to date in its
 * layer's tree, gather near ones from the layers that may touch, and test them exactly. It then
 * compares the sorted pairs with those of the step before, delivering exits first. Callbacks may
 * move or remove colliders, so each pair is checked again just before delivery. Query answers
 * separately, from where things are now.
 */
#include "engine/physics/Contacts.h"

#include <box2d/b2_distance.h>
#include <box2d/b2_dynamic_tree.h>

#include "engine/resources/Content.h"
#include "engine/services/Time.h"

namespace engine {
namespace {

// In world units per frame. A longer move is taken as a jump, so that it touches nothing in
// between.
constexpr float LongestFlight = 8;

b2AABB ToBox(const Rect& rect) {
    return {{rect.x, rect.y}, {rect.Max().x, rect.Max().y}};
}

/// Where a collider has been during this frame.
Rect Swept(const Rect& bounds, Vec2 travel) {
    // The bounds are where the collider is now, so they are stretched backwards: 10 to 11 after a
    // travel of 3 becomes 7 to 11.
    return Rect::Between(bounds.Min() - glm::max(travel, 0.0f), bounds.Max() - glm::min(travel, 0.0f));
}

/// The fraction of `travel` after which `moving` first touches `still`.
std::optional<float> FirstTouch(const Convex& moving, Vec2 travel, const Convex& still) {
    std::array<b2Vec2, Convex::MaxPoints> movingPoints, stillPoints;
    for (int i = 0; i < Convex::MaxPoints; ++i) {
        movingPoints[i] = {moving.points[i].x, moving.points[i].y};
        stillPoints[i] = {still.points[i].x, still.points[i].y};
    }
    b2DistanceInput gap{};
    gap.proxyA.Set(stillPoints.data(), still.count, still.radius);
    gap.proxyB.Set(movingPoints.data(), moving.count, moving.radius);
    gap.transformA.SetIdentity();
    gap.transformB.SetIdentity();
    gap.useRadii = true;
    b2SimplexCache cache{};
    b2DistanceOutput distance{};
    b2Distance(&distance, &cache, &gap);
    // The distance already has both radii taken off. A gap below this small margin counts as
    // touching at once.
    if (distance.distance < 2 * b2_polygonRadius) return 0;
    // A gap longer than the travel cannot be closed, which spares the cast. Without travel, every
    // pair that does not touch yet ends here.
    if (distance.distance > glm::length(travel)) return std::nullopt;

    const b2ShapeCastInput cast{gap.proxyA, gap.proxyB, gap.transformA, gap.transformB, {travel.x, travel.y}};
    b2ShapeCastOutput hit{};
    return b2ShapeCast(&hit, &cast) ? std::optional(hit.lambda) : std::nullopt;
}

template <class Visit>
void ForEachNear(const b2DynamicTree& tree, const Rect& area, Visit visit) {
    struct Visitor {
        bool QueryCallback(int proxy) {
            // The tree keeps its boxes somewhat enlarged, so this may visit colliders outside the
            // area; callers must test for themselves.
            visit(*static_cast<Collider*>(tree.GetUserData(proxy)));
            return true;
        }
        const b2DynamicTree& tree;
        Visit& visit;
    } visitor{tree, visit};
    tree.Query(&visitor, ToBox(area));
}

} // namespace

Contacts& Contacts::Current() {
    return World::Current().Use<Contacts>();
}

Contacts::Contacts() {
    for (Layer& layer : layers) layer.tree = std::make_unique<b2DynamicTree>();
}

Contacts::~Contacts() = default;

void Contacts::Add(Collider& collider) {
    // A new serial at each switching on keeps a pair from before from passing for one from after.
    collider.serial = ++lastSerial;
    colliders.Add(collider, collider.slot);
}

void Contacts::Remove(Collider& collider) {
    collider.serial = 0;
    colliders.Remove(collider.slot);
    DropProxy(collider);
}

void Contacts::DropProxy(Collider& collider) {
    // The proxy belongs to the tree it was made in, which is that of proxyLayer even when the
    // object has since changed layers.
    if (collider.proxy >= 0) layers[collider.proxyLayer].tree->DestroyProxy(std::exchange(collider.proxy, -1));
}

void Contacts::Track(Collider& collider) {
    const Object& object = *collider.object;
    if (object.layer != collider.proxyLayer) DropProxy(collider);
    // A negative layer keeps the collider out of all pairs: it has no proxy by now and joins no
    // members.
    if (object.layer < 0) return;

    const Vec2 position = object.Position();
    const Vec2 moved = position - std::exchange(collider.position, position);
    // Without a proxy the collider was just switched on or changed layers, and its stored position
    // may be stale, so the difference is no movement.
    const bool flew = collider.proxy >= 0 && glm::length(moved) <= LongestFlight;
    collider.travel = flew && collider.fast ? moved : Vec2(0);
    collider.Reshape();

    Layer& layer = layers[object.layer];
    const b2AABB box = ToBox(Swept(collider.bounds, collider.travel));
    if (collider.proxy < 0) {
        collider.proxy = layer.tree->CreateProxy(box, &collider);
        collider.proxyLayer = object.layer;
    } else {
        layer.tree->MoveProxy(collider.proxy, box, flew ? b2Vec2(moved.x, moved.y) : b2Vec2(0, 0));
    }
    layer.members.push_back(&collider);
}

bool Contacts::Touch(const Convex& a, const Convex& b) {
    return FirstTouch(a, {0, 0}, b).has_value();
}

bool Contacts::Touch(const Collider& a, const Collider& b) {
    if (!Swept(a.bounds, a.travel).Overlaps(Swept(b.bounds, b.travel))) return false;
    // Only the relative movement matters, so one cast covers both: if a went 3 to the right and b
    // went 1, a is cast 2 to the left against a resting b.
    const Vec2 back = b.travel - a.travel; // from where they are now to where they were
    for (const Convex& one : a.pieces) {
        for (const Convex& other : b.pieces) {
            if (FirstTouch(one, back, other)) return true;
        }
    }
    return false;
}

void Contacts::FindPairs(std::vector<Pair>& found) {
    for (Layer& layer : layers) layer.members.clear();
    // All are tracked before any search, since a search reads the trees and bounds of other
    // colliders.
    colliders.ForEach([this](Collider& collider) { Track(collider); });

    const auto& table = Content::Current().GetSettings().contacts;
    for (int one = 0; one < Settings::MaxLayers; ++one) {
        // Starting at `one` takes each two layers once, and a layer with itself. Only the row of
        // the lower layer is read from the table.
        for (int other = one; other < Settings::MaxLayers && !layers[one].members.empty(); ++other) {
            if (!LayerMask{table[one]}.Has(other)) continue;
            // The smaller side does the searching: 3 shots among 200 targets take 3 searches, not
            // 200.
            const bool fewer = layers[one].members.size() <= layers[other].members.size();
            FindPairs(layers[fewer ? one : other], layers[fewer ? other : one], found);
        }
    }
    // Step looks pairs up by binary search, which needs them in order.
    std::sort(found.begin(), found.end());
}

void Contacts::FindPairs(const Layer& few, const Layer& many, std::vector<Pair>& found) {
    for (Collider* one : few.members) {
        ForEachNear(*many.tree, Swept(one->bounds, one->travel), [&](Collider& other) {
            const bool inOrder = one->serial < other.serial;
            // Within one layer both colliders find each other, and each finds itself; keeping only
            // the rising order of serials leaves one pair. Across layers a pair turns up once, in
            // either order.
            if ((&few == &many && !inOrder) || one->object == other.object || !Touch(*one, other)) return;
            Collider* first = inOrder ? one : &other;
            Collider* second = inOrder ? &other : one;
            found.push_back({{first->serial, second->serial}, first, second});
        });
    }
}

bool Contacts::Pair::IsIntact() const {
    // Fails when either collider is gone, off, or off and on again since the pair was made.
    if (!first || !second || std::pair(first->serial, second->serial) != serials) return false;
    bool moved = false;
    for (Collider* collider : {first.Get(), second.Get()}) {
        // The stored position is left alone, so later pairs of a moved collider are tested again
        // too, and the next step measures its travel from there.
        if (Vec2(collider->object->Position()) == collider->position) continue;
        moved = true; // by an earlier contact of this frame
        collider->travel = Vec2(0);
        collider->Reshape();
    }
    return !moved || Touch(*first, *second);
}

void Contacts::Step(Phase phase) {
    // While time stands still nothing is delivered, and the touching pairs are kept for the next
    // step.
    if (phase != Phase::Contacts || Time::Delta() == 0) return;
    std::vector<Pair> found;
    FindPairs(found);

    const std::vector<Pair> before = std::exchange(touching, {});
    for (const Pair& pair : before) {
        if (!std::binary_search(found.begin(), found.end(), pair)) DeliverExit(pair);
    }
    for (const Pair& pair : found) {
        const bool known = std::binary_search(before.begin(), before.end(), pair);
        const bool intact = pair.IsIntact();
        // A known pair that just broke is kept, so that the next step delivers its exit if it is
        // not found again. A new one is dropped unannounced, so no exit comes without an enter.
        if (known || intact) touching.push_back(pair);
        if (intact) Deliver(pair, known ? &Behaviour::OnContactStay : &Behaviour::OnContactEnter);
    }
}

void Contacts::Deliver(const Pair& pair, void (Behaviour::*callback)(Collider&)) {
    const auto tell = [callback](Handle<Collider> own, Handle<Collider> other) {
        if (own && other) own->object->Notify([&](Behaviour& behaviour) { (behaviour.*callback)(*other); });
    };
    tell(pair.first, pair.second);
    // The handles are checked afresh here, because the first side's callbacks may have removed
    // either collider.
    tell(pair.second, pair.first);
}

void Contacts::DeliverExit(const Pair& pair) {
    const auto tell = [](Handle<Collider> own, Handle<Collider> other) {
        // The exit is told even if the other collider is gone, so it passes the handle, which the
        // receiver must check.
        if (own) own->object->Notify([&](Behaviour& behaviour) { behaviour.OnContactExit(other); });
    };
    tell(pair.first, pair.second);
    tell(pair.second, pair.first);
}

// Visits each collider that a circle meets on its way, with the fraction of the travel at first
// touch: a circle of radius 1 going 10 units toward a wall 5 away gets about 0.4. Visits come in
// the order of joining, not of distance.
void Contacts::Query(Vec2 center, float radius, Vec2 travel, LayerMask mask,
                     const std::function<void(Collider&, float)>& visit) {
    // Not through the trees, which know only where things were at the last contact step.
    const Convex shape{{center}, 1, radius};
    // Swept stretches backwards, so the travel is negated to reach ahead: from 0 with radius 1 and
    // travel 10, it spans -1 to 11.
    const Rect reach = Swept(Rect::Between(center - radius, center + radius), -travel);
    colliders.ForEach([&](Collider& collider) {
        // Bounds also refreshes the pieces read below; testing the mask first spares that work for
        // other layers.
        if (!mask.Has(collider.object->layer) || !collider.Bounds().Overlaps(reach)) return;
        std::optional<float> first;
        for (const Convex& piece : collider.pieces) {
            const auto touch = FirstTouch(shape, travel, piece);
            // The earliest touch of all the pieces counts, so a collider is visited once.
            if (touch && (!first || *touch < *first)) first = touch;
        }
        if (first) visit(collider, *first);
    });
}

} // namespace engine
