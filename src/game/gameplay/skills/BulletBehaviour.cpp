#include "game/gameplay/skills/BulletBehaviour.h"

#include "engine/render/Camera.h"
#include "game/gameplay/enemies/DamageCarriers.h"

/// Removes a projectile that is far out of play: one that is spent, or has flown off without ever being seen to leave.
class OutOfPlayRemover final : public Behaviour {
    static constexpr float Reach = 45;

    void OnUpdate() override {
        if (glm::length(Vec2(object->Position() - Camera::Main()->object->Position())) > Reach) object->Destroy();
    }
};

const Registered<BulletBehaviour, BulletBehaviour2, OutOfPlayRemover> registered;

void BulletBehaviour::Describe(TypeInfo<BulletBehaviour>& type) {
    type.Field("speed", &BulletBehaviour::speed);
    type.Field("damageSource", &BulletBehaviour::damageSource);
    type.Operation("DestroyBullet", &BulletBehaviour::DestroyBullet);
}

void BulletBehaviour::UpdateBullet() {
    if (Time::Scale() > 0) object->Translate({0, speed * Time::RealDelta(), 0});
}

void BulletBehaviour2::Curve(float degrees) {
    mod = degrees;
    targetRotation = object->Rotation() * RotationZ(mod);
}

void BulletBehaviour2::UpdateBullet() {
    BulletBehaviour::UpdateBullet();
    object->SetRotation(Slerp(object->Rotation(), targetRotation, Time::Delta() * 3));
}
