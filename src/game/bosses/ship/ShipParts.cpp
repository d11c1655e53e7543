/*
 * Registers the ship's guns and gives the stern laser its late entry: FireAway blocks hits and
 * sets a timer, and LaserArrival then plays the door clip and starts the gun.
 */
#include "game/bosses/ship/ShipParts.h"

const Registered<BottomTurret, BottomLaserGun, MiddleTurret, MiddleLaserGun, TopTurret, ShipMainGun> registered;

void BottomLaserGun::Describe(TypeInfo<BottomLaserGun>& type) {
    type.Inherit<PartOf>();
    type.Field("tailGunHit", &BottomLaserGun::tailGunHit);
    type.Field("tailGunBodyHit", &BottomLaserGun::tailGunBodyHit);
    type.Field("tailGunRootHit", &BottomLaserGun::tailGunRootHit);
    type.Field("engineHit", &BottomLaserGun::engineHit);
    type.Field("doorAnimation", &BottomLaserGun::doorAnimation);
    type.Operation("LaserArrival", &BottomLaserGun::LaserArrival);
}

void BottomLaserGun::FireAway() {
    SetHittable(false);
    CallAfter("LaserArrival", 2);
}

void BottomLaserGun::LaserArrival() {
    doorAnimation->Play();
    // Naming the class bypasses the override above, which would only set the timer again.
    BossLaserGun::FireAway();
}
