/*
 * Fires projectiles on a repeating call and moves them from the gun's own update. Shots already in
 * the air therefore keep flying after DeActive, until they are destroyed or EndInstant removes
 * them.
 */
#include "game/gameplay/skills/GunBehaviour.h"

#include "game/gameplay/enemies/DamageCarriers.h"

const Registered<GunBehaviour, GunBehaviour2> registered;

void GunBehaviour::Describe(TypeInfo<GunBehaviour>& type) {
    type.Field("bulletPrefab", &GunBehaviour::bulletPrefab);
    type.Field("shootRate", &GunBehaviour::shootRate);
    type.Field("delayRate", &GunBehaviour::delayRate);
    type.Field("mod", &GunBehaviour::mod);
    type.Operation("CreateBullet", &GunBehaviour::CreateBullet);
}

void GunBehaviour::CreateBullet() {
    // An up vector at 120 degrees gives a turn of 30, and one pointing straight up gives 0.
    const Quat heading = RotationZ(AngleOf(object->Up()) - 90); // without the plane's bank
    const auto bullet = bulletPrefab->object->Instantiate(object->Position(), heading)->Require<BulletBehaviour>();
    bullet->damageSource->Dmg = damage;
    if (const auto curving = bullet.As<BulletBehaviour2>()) curving->Curve(mod);
    bullets.push_back(bullet);
}

void GunBehaviour::OnUpdate() {
    // Projectiles can destroy themselves, so dead handles go before the rest are moved.
    std::erase_if(bullets, [](const Handle<BulletBehaviour>& bullet) { return !bullet; });
    for (const Handle<BulletBehaviour>& bullet : bullets) bullet->UpdateBullet();
}

void GunBehaviour::EndInstant() {
    for (const Handle<BulletBehaviour>& bullet : std::exchange(bullets, {})) {
        if (bullet) bullet->object->Destroy();
    }
}

void GunBehaviour2::Describe(TypeInfo<GunBehaviour2>& type) {
    type.Inherit<GunBehaviour>();
    type.Field("loop", &GunBehaviour2::loop);
}

void GunBehaviour2::CreateBullet() {
    GunBehaviour::CreateBullet();
    // With loop at 3 the third shot cancels the call; even a loop of 0 fires one.
    if (++current >= loop) DeActive();
}

void GunBehaviour2::DeActive() {
    GunBehaviour::DeActive();
    // Also clears a count cut short, so the next activation fires in full.
    current = 0;
}
