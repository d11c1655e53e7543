/*
 * Plays the flight clips of its children at fixed intervals, then detaches and destroys itself
 * after a last wait.
 */
#include "game/gameplay/enemies/special/LongBullets.h"

#include "engine/animation/ClipPlayer.h"
#include "game/audio/SoundManager.h"

const Registered<LongBullets> registered;

void LongBullets::Describe(TypeInfo<LongBullets>& type) {
    type.Field("timeBetweenSpawn", &LongBullets::timeBetweenSpawn);
}

Routine LongBullets::FireSalvo() {
    const auto flightOf = [this](int bullet) { return object->Child(bullet)->Child(0)->Require<ClipPlayer>(); };
    const Handle<Object> owner = object->Parent()->Parent()->Parent()->Child(0);
    for (int i = 0; i < object->ChildCount(); ++i) {
        // Checked for each bullet. Once the owner is gone the rest stay unfired, but the waits
        // still run their course.
        if (owner && owner->IsActive()) {
            flightOf(i)->Play();
            SoundManager::Instance()->Play_BossMainGunFire();
        }
        co_await Seconds(timeBetweenSpawn);
    }
    // Detached before the last wait, so that removing the enemy does not cut short bullets in
    // flight.
    object->SetParent({});
    // The first bullet's clip stands for them all, so a longer one would be cut off.
    co_await Seconds(flightOf(0)->DefaultState().Length() + 0.5f);
    object->Destroy();
}
