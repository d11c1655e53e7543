#pragma once

#include "engine/render/SpriteRenderer.h"
#include "game/core/Prelude.h"

/// Keeps its first child's sprite in step with its parent's, so that a part of the plane blinks and fades with the
/// rest.
class WingFire final : public Behaviour {
private:
    void OnStart() override;
    void OnUpdate() override;

    Handle<SpriteRenderer> ship, main;
};
