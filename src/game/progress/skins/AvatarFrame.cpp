/*
 * Sets the image to the sprite at the selected skin's index, at start and whenever ShipSelected
 * fires while enabled.
 */
#include "game/progress/skins/AvatarFrame.h"

#include "game/progress/skins/ShipSelector.h"

const Registered<AvatarFrame> registered;

void AvatarFrame::Describe(TypeInfo<AvatarFrame>& type) {
    type.Field("avatars", &AvatarFrame::avatars);
}

void AvatarFrame::OnEnable() {
    ShipSelector::ShipSelected.AddListener(*this, [this] { ChangeAvatar(); });
}

void AvatarFrame::OnDisable() {
    // The event is static and outlives this object, so the listener must be taken off.
    ShipSelector::ShipSelected.RemoveListener(*this);
}

void AvatarFrame::ChangeAvatar() const {
    object->Require<Image>()->sprite = avatars.at(ShipSelector::selectedShip);
}
