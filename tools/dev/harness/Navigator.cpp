/*
 * Decides where the hero should fly, from the colliders around him. Each frame NextPlace records
 * what is in sight, with speeds worked out from the frame before, and queues it in memory; the
 * decision then uses the oldest view in the queue, which is how a slow reaction is imitated. Wish
 * picks the most rewarding place, and SafestNear trades it against the danger that Risk foresees.
 * Sightings, the goal and the airspace are relative to the camera's height, and only NextPlace
 * turns the result into a place in the world.
 */
#include "harness/Navigator.h"

#include <limits>
#include <random>

#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "game/gameplay/enemies/WeaponTarget.h"
#include "game/gameplay/hero/Bullet.h"
#include "game/gameplay/hero/HeroController.h"
#include "game/gameplay/stage/StageBuilder.h"
#include "harness/Game.h"

namespace harness {
namespace {

constexpr float SightRadius = 32;
constexpr float TopOfView = 22;
constexpr float HomeY = -12, LowestY = -17, HighestY = 6;
constexpr float PickUpReach = 9;
constexpr float TopSpeed = 60; // anything quicker has jumped, not flown

// At 60 frames a second this makes 20 decisions a second; the goal stands in between.
constexpr int FramesPerDecision = 3;
constexpr float Foresight = 0.8f, ForesightStep = 0.08f; // seconds
constexpr float ApproachRate = 8;                        // per second, as the plane follows the finger
constexpr Vec2 PlaneHalfSize{1.1f, 1.8f};
constexpr float SafeGap = 1.2f;
constexpr float RiskWeight = 30; // in units of distance from the wish

constexpr float SlowestWander = 0.15f, QuickestWander = 0.6f; // hertz, as a hand drifts and corrects itself

} // namespace

bool IsDrawn(Object& object) {
    const auto shows = [](Object& holder, bool& hasRenderers) {
        const std::vector<Handle<Renderer>> renderers = holder.GetAllInChildren<Renderer>();
        hasRenderers = !renderers.empty();
        return std::ranges::any_of(renderers, [](const Handle<Renderer>& each) { return each->IsVisible(); });
    };
    bool hasRenderers = false;
    if (shows(object, hasRenderers)) return true;
    // The parent is asked only when the object has no renderers at all, as with a bare collider
    // under a drawn body. An object whose own renderers are all invisible counts as hidden,
    // whatever its parent shows.
    return !hasRenderers && object.Parent() && shows(*object.Parent(), hasRenderers);
}

Wander::Wander(float reach, std::uint64_t seed) : reach(reach) {
    std::mt19937_64 random(seed);
    std::uniform_real_distribution<float> hertz(SlowestWander, QuickestWander), phase(0, 2 * Pi);
    for (auto& axis : axes) {
        float amplitude = 1;
        for (Wave& wave : axis) {
            // The braces draw the frequency before the phase, so a seed gives the same wander each
            // time. The amplitudes are 1, 1/2 and 1/4.
            wave = {amplitude, hertz(random), phase(random)};
            amplitude /= 2;
        }
    }
}

Vec2 Wander::At(float seconds) const {
    if (reach == 0) return Vec2(0);
    Vec2 miss(0);
    for (int axis = 0; axis < 2; ++axis) {
        float sum = 0, most = 0;
        for (const Wave& wave : axes.at(axis)) {
            sum += wave.amplitude * std::sin(2 * Pi * wave.hertz * seconds + wave.phase);
            most += wave.amplitude;
        }
        miss[axis] = sum / most;
    }
    const float length = glm::length(miss);
    // Each axis lies between -1 and 1, so the corners are further out than 1. A miss of (1, 1) is
    // 1.41 long and is drawn back to the circle, about 0.71 of the reach on each axis; shorter
    // ones are only scaled.
    return length > 1 ? miss * (reach / length) : miss * reach;
}

Navigator::Navigator(const Senses& senses) : senses(senses), wander(senses.aimError, senses.seed) {}

Vec2 Navigator::NextPlace() {
    const HeroController& controller = *HeroController::Instance();
    const Vec2 origin(0, Camera::Main()->object->Position().y);
    airspace =
        Rect::Between({controller.steering.planeBoundsLeft, LowestY}, {controller.steering.planeBoundsRight, HighestY});
    Look(origin);
    // Has to follow Look, which empties the sightings before it fills them.
    LookForWarnings(origin);
    memory.push_back({sightings, Vec2(controller.object->Position()) - origin});
    // A reaction of 0.25 s is 15 frames, so 16 views are kept and the front one is 15 frames old.
    // With no delay only this frame's view remains. Until the queue has filled, the pilot acts on
    // the very first view.
    const auto delay = static_cast<std::size_t>(std::lround(senses.reaction / Game::FrameTime));
    while (memory.size() > delay + 1) memory.pop_front();
    if (Time::Frame() % FramesPerDecision == 0) goal = SafestNear(Wish());
    return origin + goal + wander.At(static_cast<float>(Time::Frame()) * Game::FrameTime);
}

void Navigator::Look(Vec2 origin) {
    const std::vector<Sighting> before = std::exchange(sightings, {});
    for (const Handle<Collider>& collider : Physics::OverlapCircle(origin, SightRadius)) {
        Sighting seen{collider};
        const std::string_view layer = Layers::Name(collider->object->layer);
        const bool canBeShot = static_cast<bool>(collider->object->Get<WeaponTarget>());
        if (layer == "Pickup") {
            seen.kind = Kind::PickUp;
        } else if (canBeShot) {
            // What can be shot is an Enemy on the "EnemyPlane" layer and a Target on others. What
            // cannot be shot stays a Danger if it is on one of the two enemy layers, and is
            // ignored otherwise. Risk counts only Danger and Enemy.
            seen.kind = layer == "EnemyPlane" ? Kind::Enemy : Kind::Target;
        } else if (layer != "EnemyBullet" && layer != "EnemyPlane") {
            continue;
        }
        // A hidden thing leaves no sighting behind, so it starts with no velocity when it comes
        // into view again.
        if (senses.IsHuman() && !IsDrawn(*collider->object)) continue;
        seen.star = collider->object->tag == "Star";

        const Rect bounds = collider->Bounds();
        seen.center = bounds.Center() - origin;
        seen.halfSize = bounds.Size() / 2.0f;
        // Both centers are relative to the view, and so is the velocity. A thing seen for the
        // first time, or while time stands still, counts as resting. A shift of 0.5 in 1/60 s is
        // 30 units a second and is kept; one of 1.5 would be 90 and is taken for a jump.
        const auto earlier = std::ranges::find(before, collider, &Sighting::collider);
        if (earlier != before.end() && Time::Delta() > 0)
            seen.velocity = (seen.center - earlier->center) / Time::Delta();
        if (glm::length(seen.velocity) > TopSpeed) seen.velocity = Vec2(0);
        sightings.push_back(seen);
    }
}

// A boss marks where its lasers and bombs are about to strike.
void Navigator::LookForWarnings(Vec2 origin) {
    const Handle<Object> boss = StageBuilder::Instance()->currentBoss;
    if (!boss || !boss->IsActive()) return;
    boss->Walk([&](Object& each) {
        if (!each.IsActive() || each.name != "Warning") return;
        for (const Handle<Renderer>& mark : each.GetAllInChildren<Renderer>()) {
            const Rect bounds = mark->Bounds();
            // Left at the default kind, Danger, and at rest. With no collider it is not matched to
            // anything in the next frame.
            sightings.push_back({.collider = {}, .center = bounds.Center() - origin, .halfSize = bounds.Size() / 2.0f});
        }
    });
}

Vec2 Navigator::Wish() const {
    const Vec2 plane = Seen().plane;
    Vec2 wish(0, HomeY);
    float nearest = std::numeric_limits<float>::max();
    for (const Sighting& seen : Seen().sightings) {
        Vec2 place = seen.center;
        float effort = 0;
        if (seen.kind == Kind::PickUp) {
            // Within reach the effort is zero or less, while a target costs at least 0.2, so a
            // near pick-up always wins. Further off it competes: 12 units away costs 3 and loses
            // to a target 20 units straight above, which costs 2. Stars out of reach are not worth
            // the trip.
            effort = glm::distance(place, plane) - PickUpReach;
            if (effort > 0 && seen.star) continue;
        } else {
            const float range = seen.center.y - plane.y;
            if (seen.kind == Kind::Danger || range < 2 || seen.center.y > TopOfView) continue;
            // Aims ahead by the bullet's flight time and by the 1/8 s that the plane lags behind.
            // At 4 units a second sideways the lag alone adds half a unit.
            place = {seen.center.x + seen.velocity.x * (range / Bullet::speed + 1 / ApproachRate), HomeY};
            effort = std::abs(place.x - plane.x) + range / 10;
        }
        if (airspace.Contains(place) && effort < nearest) {
            nearest = effort;
            wish = place;
        }
    }
    return wish;
}

// How close things come on the way to a place. The sooner they do, the more it counts.
float Navigator::Risk(Vec2 place) const {
    const Vec2 plane = Seen().plane;
    float risk = 0;
    for (int step = 1; static_cast<float>(step) * ForesightStep <= Foresight; ++step) {
        const float time = static_cast<float>(step) * ForesightStep;
        // The plane closes in on the place exponentially: after 0.08 s about 53% of the way is
        // still ahead, after 0.8 s almost nothing.
        const Vec2 at = Lerp(place, plane, std::exp(-ApproachRate * time));
        for (const Sighting& seen : Seen().sightings) {
            if (seen.kind != Kind::Danger && seen.kind != Kind::Enemy) continue;
            // Two boxes touch only if they overlap on both axes, so the larger gap decides. A gap
            // of 0.6 gives a closeness of 0.5, which counts as 0.25 after squaring; from 1.2 on it
            // is nothing, and an overlap counts in full.
            const Vec2 gaps = glm::abs(seen.center + seen.velocity * time - at) - seen.halfSize - PlaneHalfSize;
            const float closeness = Clamp01(1 - std::max(gaps.x, gaps.y) / SafeGap);
            risk += closeness * closeness * (1.2f - time);
        }
    }
    return risk;
}

Vec2 Navigator::SafestNear(Vec2 wish) const {
    Vec2 best = wish;
    float lowest = RiskWeight * Risk(wish);
    // Nothing comes near on the way, so the search is spared.
    if (lowest == 0) return wish;
    for (const float dx : {0.0f, -1.5f, 1.5f, -3.0f, 3.0f, -5.0f, 5.0f, -8.0f, 8.0f}) {
        for (const float dy : {0.0f, -3.0f, 3.0f, -7.0f, 7.0f}) {
            const Vec2 place = glm::clamp(Seen().plane + Vec2(dx, dy), airspace.Min(), airspace.Max());
            // Half a safe gap, 0.08 s ahead, is a risk of 0.28 and weighs as much as 8.4 units of
            // detour. The last term favours places near the current goal, so that the plane does
            // not waver between two equal ways out. Clamping keeps every candidate inside the
            // airspace.
            const float cost = RiskWeight * Risk(place) + glm::distance(place, wish) + glm::distance(place, goal) / 4;
            if (cost < lowest) {
                lowest = cost;
                best = place;
            }
        }
    }
    return best;
}

} // namespace harness
