/*
 * Draws lightning between objects and reacts when one end is lost. The two-headed enemy watches
 * whether its heads are active, the pair of planes watches their health and redraws its lines
 * every late update, and the maze builds its walls once at the start. The planes and the maze
 * share one helper that sets a line's two ends.
 */
#include "game/gameplay/enemies/special/Lightning.h"

#include "engine/animation/ClipPlayer.h"
#include "engine/physics/Collider.h"
#include "engine/render/LineRenderer.h"
#include "game/gameplay/enemies/EnemyBase.h"

namespace {

/// Draws the line of `from` to `to`.
void Join(const Object& from, const Object& to) {
    // The line belongs to `from`, so only that object needs a LineRenderer.
    LineRenderer& line = *from.Require<LineRenderer>();
    const auto point = [&](const Object& end) {
        // A line in local space needs its ends converted to the space of `from`; otherwise it
        // would be drawn away from the objects.
        return line.useWorldSpace ? end.Position() : from.InverseTransformPoint(end.Position());
    };
    line.positions = {point(from), point(to)};
}

} // namespace

const Registered<TeslaEnemy, TeslaEnemy1, AirLavirint> registered;

void TeslaEnemy::OnStart() {
    LeftPlane = object->At("EnemyTeslaHeadLeft/AnimationHolder/RocketKamikazeHolder");
    RightPlane = object->At("EnemyTeslaHeadRight/AnimationHolder/RocketKamikazeHolder");
}

void TeslaEnemy::OnUpdate() {
    const bool left = LeftPlane && LeftPlane->IsActive();
    const bool right = RightPlane && RightPlane->IsActive();
    if (animPlayed || (left && right)) return;
    // Names the side that was lost: a surviving left head means the right one fell. If both go in
    // the same frame, the left clip plays.
    object->Require<ClipPlayer>()->Play(left ? "TeslaDeathRight" : "TeslaDeathLeft");
    animPlayed = true;
}

void TeslaEnemy1::Describe(TypeInfo<TeslaEnemy1>& type) {
    type.Field("speed", &TeslaEnemy1::speed);
    type.Field("arc", &TeslaEnemy1::arc);
}

void TeslaEnemy1::OnStart() {
    FirstPlane = object->Child(0)->At("AnimationHolder/EnemiePlane")->Require<EnemyBase>();
    SecondPlane = object->Child(1)->At("AnimationHolder/EnemiePlane")->Require<EnemyBase>();
}

void TeslaEnemy1::OnLateUpdate() {
    const bool firstLives = FirstPlane && FirstPlane->health > 0;
    const bool secondLives = SecondPlane && SecondPlane->health > 0;
    // Done before the early return, so the sting is also switched off when a plane has gone
    // altogether.
    if (arc) arc->enabled = firstLives && secondLives;
    if (!FirstPlane || !SecondPlane) return;

    Object& first = *FirstPlane->object;
    Object& second = *SecondPlane->object;
    // True only while exactly one plane lives; with both dead, neither is moved.
    if (firstLives != secondLives) {
        Object& dead = firstLives ? second : first;
        const Object& living = firstLives ? first : second;
        // Closes a share of what is left of the gap: at speed 2 and a frame of 0.02 seconds, 4
        // percent. The dead plane therefore slows down as it nears the other.
        dead.SetPosition(Lerp(dead.Position(), living.Position(), speed * Time::Delta()));
    }
    // Each plane has its own line to the other, so the pair is joined twice, once from each end.
    Join(first, second);
    Join(second, first);
    if (arc) {
        // The collider's points are local to its object, so the planes' world positions are
        // converted.
        arc->points = {arc->object->InverseTransformPoint(first.Position()),
                       arc->object->InverseTransformPoint(second.Position())};
    }
}

void AirLavirint::OnStart() {
    for (const Handle<Object>& wall : object->Children()) {
        std::vector<Vec2> newVerticies;
        for (int k = 0; k < wall->ChildCount(); ++k) {
            // The last child starts no line: four children give three lines but four collider
            // points. The order of the children is the order of the wall.
            if (k + 1 < wall->ChildCount()) Join(*wall->Child(k), *wall->Child(k + 1));
            // Local positions are already in the space of the wall, which holds the collider.
            newVerticies.emplace_back(wall->Child(k)->LocalPosition());
        }
        wall->Require<EdgeCollider>()->points = std::move(newVerticies);
    }
}
