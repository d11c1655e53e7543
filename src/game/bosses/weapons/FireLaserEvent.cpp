/*
 * Runs one laser shot as a chain of timed calls. With a LaserDuration of 2, the beam goes back in
 * at 2 seconds and the clip is reset 3 seconds later, at 5.
 */
#include "game/bosses/weapons/FireLaserEvent.h"

#include "game/audio/SoundManager.h"
#include "game/gameplay/Rewinding.h"

const Registered<FireLaserEvent> registered;

void FireLaserEvent::Describe(TypeInfo<FireLaserEvent>& type) {
    type.Field("Laser", &FireLaserEvent::Laser);
    type.Field("LaserDuration", &FireLaserEvent::LaserDuration);
    type.Operation("FireLaser", &FireLaserEvent::FireLaser);
    type.Operation("LaserInverse", &FireLaserEvent::LaserInverse);
    type.Operation("ResetAnimation", &FireLaserEvent::ResetAnimation);
}

void FireLaserEvent::FireLaser() {
    Log::Info("POZIVA SE FireLaser");
    laserShooting = true;
    Laser->Child(0)->SetActive(true);
    Laser->Require<ClipPlayer>()->Play();
    SoundManager::Instance()->Play_EnemyLaser();
    CallAfter("LaserInverse", LaserDuration);
}

void FireLaserEvent::LaserInverse() {
    // Despite its name, the flag lets the beam reverse while it is true.
    if (dontInvertLaser) PlayBackward(*Laser, LaserLaunch);
    CallAfter("ResetAnimation", LaserDuration + 1);
    laserShooting = false;
}

void FireLaserEvent::ResetAnimation() {
    Cue(*Laser, LaserLaunch, 0, 1);
}

void FireLaserEvent::RetractForGood() {
    // Cleared first, so that a LaserInverse still pending does not play the retraction a second
    // time.
    dontInvertLaser = false;
    if (laserShooting) PlayBackward(*Laser, LaserLaunch);
}
