/*
 * Draws a vertical beam once at the start and casts a matching ray every frame. The drawn line has
 * a fixed length and is not shortened by what the ray hits.
 */
#include "game/gameplay/enemies/special/Laser2D.h"

#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/render/LineRenderer.h"
#include "game/gameplay/enemies/EnemyBase.h"
#include "game/gameplay/hero/HeroController.h"

const Registered<Laser2D> registered;

void Laser2D::Describe(TypeInfo<Laser2D>& type) {
    type.Field("z", &Laser2D::z);
    type.Field("startWidth", &Laser2D::startWidth);
    type.Field("endWidth", &Laser2D::endWidth);
}

void Laser2D::OnStart() {
    LineRenderer& line = *object->Require<LineRenderer>();
    line.startWidth = startWidth;
    line.endWidth = endWidth;
    line.positions = {{0, 0, z}, {0, 40, z}};
}

void Laser2D::OnUpdate() {
    const Vec2 origin = object->Position();
    const Handle<Collider> hit =
        Physics::Raycast(origin, {0, 1}, HeroController::Instance()->steering.boundUp - origin.y + 5);
    // Calls TakeDamage directly, past CanBeHit, and once per frame: an enemy with 250 health goes
    // to 150, then 50, and dies on the third frame. Whatever is tagged "Enemy" must carry an
    // EnemyBase, as Require demands it.
    if (hit && hit->object->tag == "Enemy") hit->object->Require<EnemyBase>()->TakeDamage(100);
}
