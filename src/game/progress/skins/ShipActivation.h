#pragma once

#include <vector>

#include "game/core/Prelude.h"

/// Shows the plane model of the chosen skin.
class ShipActivation final : public Behaviour {
public:
    static void Describe(TypeInfo<ShipActivation>& type);

private:
    void OnCreate() override;

    std::vector<Handle<Object>> ships; // one for each skin, all inactive
};
