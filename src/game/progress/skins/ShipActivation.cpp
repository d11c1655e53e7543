/*
 * Activates the model at the selected skin's index once, on creation; an index without a model
 * throws.
 */
#include "game/progress/skins/ShipActivation.h"

#include "game/progress/skins/ShipSelector.h"

const Registered<ShipActivation> registered;

void ShipActivation::Describe(TypeInfo<ShipActivation>& type) {
    type.Field("ships", &ShipActivation::ships);
}

void ShipActivation::OnCreate() {
    ships.at(ShipSelector::selectedShip)->SetActive(true);
}
