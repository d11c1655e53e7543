// Enemies strung together with lightning.
#pragma once

#include "game/core/Prelude.h"

namespace engine {
class EdgeCollider;
}
class EnemyBase;

/// The two-headed tesla goblin. When a head is shot off, it plays the clip for that side, once.
class TeslaEnemy final : public Behaviour {
private:
    void OnStart() override;
    void OnUpdate() override;

    Handle<Object> LeftPlane, RightPlane;
    bool animPlayed = false;
};

/// Two planes with a line of lightning between them. When one dies, the line runs back into the other.
class TeslaEnemy1 final : public Behaviour {
public:
    static void Describe(TypeInfo<TeslaEnemy1>& type);

    float speed = 0;          ///< the share of the gap that the dead plane closes in a second
    Handle<EdgeCollider> arc; ///< optional: the line's sting, which spans the gap while both live

private:
    void OnStart() override;
    void OnLateUpdate() override;

    Handle<EnemyBase> FirstPlane, SecondPlane;
};

/// The air maze. Each child is a wall, which it strings with lines and an edge collider through that wall's children.
class AirLavirint final : public Behaviour {
private:
    void OnStart() override;
};
