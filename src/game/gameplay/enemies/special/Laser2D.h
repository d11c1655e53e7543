#pragma once

#include "game/core/Prelude.h"

/// A ray straight up the stage that burns the first thing in its way, each frame, if that is an enemy.
class Laser2D final : public Behaviour {
public:
    static void Describe(TypeInfo<Laser2D>& type);

private:
    void OnStart() override;
    void OnUpdate() override;

    float z = -1;
    float startWidth = 1;
    float endWidth = 1;
};
