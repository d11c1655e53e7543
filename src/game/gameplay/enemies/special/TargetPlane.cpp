/*
 * Turns the object toward the hero by one step of speedOfRotation per update, starting from
 * whatever CurrentRotation returns, so a subclass can supply another starting rotation.
 */
#include "game/gameplay/enemies/special/TargetPlane.h"

#include "game/gameplay/enemies/Aiming.h"
#include "game/gameplay/hero/HeroController.h"

const Registered<TargetPlane> registered;

void TargetPlane::Describe(TypeInfo<TargetPlane>& type) {
    type.Field("speedOfRotation", &TargetPlane::speedOfRotation);
}

void TargetPlane::OnUpdate() {
    const Quat aim = FacingDown(object->Position(), HeroController::Instance()->object->Position());
    object->SetLocalRotation(RotateTowards(CurrentRotation(), aim, speedOfRotation));
}
